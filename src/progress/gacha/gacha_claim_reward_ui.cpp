/*
 * Plays the opening of a chest and then reveals its rewards one at a time. The queue action packs
 * rewards and icons into a model, which the popup reads when it initializes.
 */
#include "progress/gacha/gacha_claim_reward_ui.h"

#include "engine/animation/clip_player.h"
#include "engine/canvas/image.h"
#include "engine/core/register.h"
#include "progress/gacha/gachas_config.h"
#include "ui/widgets/reward_slot.h"
#include "ui/widgets/universal_button.h"

namespace lobby {

ENGINE_REGISTER(GachaClaimRewardUI)

Task<> GachaClaimRewardUI::InitializeInternal() {
    const UIModelGachaClaimRewardModel chest = Model<UIModelGachaClaimRewardModel>();
    _closedIcon->SetSprite(chest.Icon);
    _openedIcon->SetSprite(chest.IconOpened);
    // The template only serves to create the slots, so it is hidden itself.
    _template->Node().SetActive(false);

    _animator->Play("Open");
    co_await engine::Delay(_animDuration);
    // Awaiting inside the loop makes each reward wait until the one before it has popped in.
    for (const auto& reward : chest.Rewards) co_await _template->CreateSlot(*reward)->PopIn();
    // Bound last, so this button cannot close the popup before all rewards are out.
    _closeBtn->SetCallback({this, &GachaClaimRewardUI::TweenOutAndClose});
}

ShowGachaRewardActionQueue::ShowGachaRewardActionQueue(configs::Rewards rewards, const configs::GachaConfig& config)
    : _model(std::make_shared<UIModelGachaClaimRewardModel>(std::move(rewards), config.Icon(), config.IconOpen())) {}

}  // namespace lobby
