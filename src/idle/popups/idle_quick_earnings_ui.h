#pragma once

#include "frame/configs/config_base.h"
#include "frame/configs/item_id.h"
#include "ui/ui_popup_base.h"

namespace command_processor {
class RewardItem;
}

namespace idle {

/// Offers, for energy, what the vehicle would produce in some hours. The period and the storage stay as they are.
class IdleQuickEarningsUI final : public ui::UIPopupBase {
public:
    static void Open();

private:
    static std::shared_ptr<command_processor::RewardItem> GetItemReward(configs::ItemId item);

    Task<> InitializeInternal() override;
    void DealAbstractCards();
    void Buy();

    Ref<ui::UniversalButton> _buyButton;
    OrderedMap<configs::ItemId, Ref<ui::LocalizedText>> _countTexts;
    configs::Rewards _rewards;
    ENGINE_FIELDS(IdleQuickEarningsUI, UIPopupBase, _buyButton, _countTexts)
};

}  // namespace idle
