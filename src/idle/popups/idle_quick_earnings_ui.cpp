/*
 * Sells an instant share of idle production for energy. Opening works out a reward for each item
 * that has a count text, shows its amount and keeps it in _rewards. Buy turns abstract hero cards
 * into concrete ones, checks the command, closes the popup, and then either queues the reward
 * popup and executes the command or opens the energy popup, which is given Open as a callback.
 */
#include "idle/popups/idle_quick_earnings_ui.h"

#include "engine/core/register.h"
#include "frame/game_session.h"
#include "idle/idle_commands.h"
#include "idle/idle_helper.h"
#include "idle/popups/show_idle_reward_action_queue.h"
#include "progress/reward_helper.h"
#include "progress/rewards.h"
#include "ui/widgets/localized_text.h"
#include "ui/windows/buy_energy_ui.h"

namespace idle {

using command_processor::RewardItem;
using configs::ItemId;

ENGINE_REGISTER(IdleQuickEarningsUI)

void IdleQuickEarningsUI::Open() {
    GameSession::UiManager().GetOrCreateUiAsync<IdleQuickEarningsUI>().Forget();
}

std::shared_ptr<RewardItem> IdleQuickEarningsUI::GetItemReward(ItemId item) {
    const auto seconds = static_cast<float>(IdleHelper::Config().InstantIdleProductionDuration());
    // Fractions are dropped: 0.25 items per second over 10 seconds makes 2.5, which counts as 2.
    return std::make_shared<RewardItem>(
        item, engine::FloorToInt(IdleHelper::State().GetIdleItemProdSpeedPerSec(item) * seconds));
}

Task<> IdleQuickEarningsUI::InitializeInternal() {
    for (const auto& button : {_blackVeil, _closeBtn})
        button->SetCallback({this, &IdleQuickEarningsUI::TweenOutAndClose});
    _buyButton->SetCallback({this, &IdleQuickEarningsUI::Buy});
    _buyButton->SetLabel(std::to_string(IdleHelper::Config().InstantIdleProductionEnergyPrice()));

    for (const auto& [item, text] : _countTexts) {
        const auto reward = GetItemReward(item);
        text->InitializeConstant(std::to_string(reward->Count()));
        _rewards.push_back(reward);
    }
    return TweenInAsync();
}

void IdleQuickEarningsUI::DealAbstractCards() {
    for (auto reward = _rewards.begin(); reward != _rewards.end(); ++reward) {
        const auto* item = dynamic_cast<const RewardItem*>(reward->get());
        if (!item || item->ItemId() != ItemId::HeroCardAbstract) continue;

        // The cards are worked out before the erase, as item points into the reward being removed.
        const auto cards = command_processor::RewardHelper::ConvertAbstractHeroCardsToRewards(item->Count());
        _rewards.erase(reward);
        _rewards.insert(_rewards.end(), cards.begin(), cards.end());
        // The erase and insert have changed the list, so the loop must not go on. Map keys are
        // unique, so no second such reward is missed.
        return;
    }
}

void IdleQuickEarningsUI::Buy() {
    // Comes before the command is built, so that the command and the reward popup get the same
    // cards.
    DealAbstractCards();
    command_processor::IdleQuickEarningsCommand purchase(_rewards);
    const bool canPay = purchase.Check();
    TweenOutAndClose();
    if (canPay) {
        ShowIdleRewardActionQueue::Enqueue(_rewards);
        purchase.Execute();
    } else {
        GameSession::UiManager().GetOrCreateUiAsync<ui::BuyEnergyUI>(ui::BuyEnergyModel(&Open)).Forget();
    }
}

}  // namespace idle
