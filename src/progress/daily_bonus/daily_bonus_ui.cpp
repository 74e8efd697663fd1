/*
 * Shows a slot for each day of the bonus cycle and claims the current day's reward when the popup
 * is closed. The popup reads the current day once, fills its slots with it and binds it to the
 * close button. Pressing that button flies the reward from today's slot to its counter, with the
 * claim command as the flight's callback, and then closes the popup.
 */
#include "progress/daily_bonus/daily_bonus_ui.h"

#include "engine/canvas/image.h"
#include "engine/core/register.h"
#include "engine/tasks/waits.h"
#include "frame/configs/configs.h"
#include "frame/game_session.h"
#include "progress/daily_bonus/daily_bonus_command.h"
#include "progress/daily_bonus/daily_bonus_config.h"
#include "progress/player_progress.h"
#include "progress/reward_base.h"
#include "progress/reward_description.h"
#include "ui/effects/fly_item_effect.h"
#include "ui/localization/text_id.h"
#include "ui/widgets/localized_text.h"
#include "ui/widgets/universal_button.h"

namespace lobby {

ENGINE_REGISTER(DailyBonusSlot)
ENGINE_REGISTER(DailyBonusUI)

Task<> DailyBonusSlot::Initialize(int day, int currentDay) {
    // If the popup has more slots than the config has days, the extra ones show the fallback
    // reward.
    const auto reward = GameSession::Configs().DailyBonusConfig().GetRewardForDay(day);
    const auto description = reward->GetDescription(command_processor::RewardDescriptionType::Common);
    const configs::Icon icon = co_await description.GetIconSprite();
    _icon->SetSprite(icon);
    // Days are stored from 0 but shown from 1, so day 0 reads as 1.
    _dayLabel->Initialize(
        localization::LocaleData(localization::TextId::DayLabelForDailyBonus).With("{value}", day + 1));
    _rewardCount->Initialize(description.CountText());

    // With currentDay 2, slots 0 and 1 show the check mark instead of a count, slot 2 has the
    // focus, and later slots show just their count.
    _checkMark->SetActive(day < currentDay);
    _rewardCount->Node().SetActive(day >= currentDay);
    _focus->SetActive(day == currentDay);
}

Task<> DailyBonusUI::InitializeInternal() {
    const int today = GameSession::PlayerProgress().DailyBonusState().GetCurrentDaysCount();
    // Throws if the popup has too few slots to include the current day.
    _todaySlot = _slots.at(today);
    std::vector<Task<>> slots;
    for (int day = 0; day < SlotCount(); ++day) slots.push_back(_slots[day]->Initialize(day, today));
    co_await engine::WhenAll(std::move(slots));
    // Set after the slots are filled, because Claim needs _todaySlot; today is captured by value,
    // as this coroutine's locals are gone by the time of the press.
    _closeBtn->SetCallback({this, [this, today] { return Claim(today); }});
    co_await TweenInAsync();
}

Task<> DailyBonusUI::Claim(int day) {
    // Keeps a second press from starting another claim during the animation.
    _closeBtn->SetEnabled(false);
    const auto reward = GameSession::Configs().DailyBonusConfig().GetRewardForDay(day);
    const auto counter = ui::FlyItemEffect::GetTargetPositionAndTemplateByReward(reward.get());
    co_await ui::FlyItemEffect::Fly(_todaySlot->Node().Position(), counter,
                                    [] { command_processor::DailyBonusCommand().Execute(); });
    co_await engine::Delay(0.5f);
    co_await TweenOutAndCloseAsync();
}

}  // namespace lobby
