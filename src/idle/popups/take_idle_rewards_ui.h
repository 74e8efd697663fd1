/*
 * Carries the paid rewards to the popup in a model, from which the popup builds its slots.
 */
#pragma once

#include "frame/configs/config_base.h"
#include "ui/ui_popup_base.h"

namespace ui {
class RewardSlot;
}

namespace idle {

struct UIModelTakeStoredIdleItemsUI final : ui::UIModel {
    explicit UIModelTakeStoredIdleItemsUI(configs::Rewards rewards) : Rewards(std::move(rewards)) {}
    configs::Rewards Rewards;
};

/// Lists what the idle mode has just paid.
class TakeIdleRewardsUI final : public ui::UIPopupBase {
    Task<> InitializeInternal() override;

    // Hidden at the start; the visible slots are created from it.
    Ref<ui::RewardSlot> _template;
    ENGINE_FIELDS(TakeIdleRewardsUI, UIPopupBase, _template)
};

}  // namespace idle
