#pragma once

#include "frame/prelude.h"
#include "lobby/bank/bank_ids.h"

namespace ui {
class UniversalButton;
}

namespace lobby {

/// Makes a counter lead to its shelf of the bank.
class OpenBankBtn final : public Component {
public:
    void OnCreated() override;

private:
    void OnOpenBank();

    BankGroupId _bankGroupId{};
    Ref<ui::UniversalButton> _openBankBtn;
    ENGINE_FIELDS(OpenBankBtn, Component, _bankGroupId, _openBankBtn)
};

}  // namespace lobby
