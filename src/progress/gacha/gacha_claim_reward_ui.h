/*
 * Declares the popup that reveals a chest's contents, the model that feeds it and the queue action
 * that shows it. The action builds the model when it is constructed and hands it to the popup when
 * its turn comes, so the rewards shown are those passed in at the start.
 */
#pragma once

#include "frame/configs/config_base.h"
#include "ui/popup_queue_action.h"
#include "ui/ui_model.h"
#include "ui/ui_popup_base.h"

namespace configs {
// A declaration is enough here, since the header only takes the config by reference; the source
// file includes the full type to read its icons.
class GachaConfig;
}  // namespace configs
namespace engine {
class ClipPlayer;
class Image;
}  // namespace engine
namespace ui {
class RewardSlot;
}  // namespace ui

namespace lobby {

struct UIModelGachaClaimRewardModel final : ui::UIModel {
    // Takes its arguments by value and moves them in, so the model owns its data and keeps no
    // reference to the chest's config.
    UIModelGachaClaimRewardModel(configs::Rewards rewards, configs::Icon icon, configs::Icon iconOpened)
        : Rewards(std::move(rewards)), Icon(std::move(icon)), IconOpened(std::move(iconOpened)) {}

    const configs::Rewards Rewards;
    const configs::Icon Icon;
    const configs::Icon IconOpened;
};

/// Opens a chest and shows what was in it. The rewards are the player's already.
class GachaClaimRewardUI final : public ui::UIPopupBase {
    Task<> InitializeInternal() override;

    Ref<engine::Image> _closedIcon;
    Ref<engine::Image> _openedIcon;
    Ref<engine::ClipPlayer> _animator;
    Ref<ui::RewardSlot> _template;
    // How long to wait after the opening clip starts before the first reward appears; at 0 there
    // is no added wait.
    float _animDuration = 0.f;
    ENGINE_FIELDS(GachaClaimRewardUI, ui::UIPopupBase, _closedIcon, _openedIcon, _animator, _template, _animDuration)
};

class ShowGachaRewardActionQueue final : public ui::PopupQueueAction {
public:
    ShowGachaRewardActionQueue(configs::Rewards rewards, const configs::GachaConfig& config);
    managers::QueueActionPriority GetPriority() const override {
        return managers::QueueActionPriority::GachaShowReward;
    }

private:
    Task<> DoExecute() override { return ShowUntilClosed<GachaClaimRewardUI>(_model); }

    // Shared with the popup, and kept alive by the action while it waits in the queue.
    std::shared_ptr<UIModelGachaClaimRewardModel> _model;
};

}  // namespace lobby
