#pragma once

#include "ui/ui_popup_base.h"

namespace idle {

/// Introduces the idle mode, once.
class IdleWelcomeUI final : public ui::UIPopupBase {
    Task<> InitializeInternal() override;

    Ref<ui::UniversalButton> _okButton;
    ENGINE_FIELDS(IdleWelcomeUI, UIPopupBase, _okButton)
};

}  // namespace idle
