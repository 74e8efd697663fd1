#include "idle/tab/idle_storage_tab.h"

#include "engine/core/register.h"
#include "frame/events/global_event_manager.h"
#include "frame/utils/numbers_helper.h"
#include "frame/utils/time_helper.h"
#include "idle/idle_commands.h"
#include "idle/idle_helper.h"
#include "idle/popups/idle_quick_earnings_ui.h"
#include "idle/popups/show_idle_reward_action_queue.h"
#include "ui/widgets/localized_text.h"
#include "ui/widgets/universal_button.h"

namespace idle {

using namespace events;
using helpers::TimeHelper;
using localization::LocaleData;

ENGINE_REGISTER(IdleStorageTab)

namespace {

constexpr float SecondsPerHour = 3600.f;
constexpr float TimerInterval = 1.f;
constexpr float StoreInterval = 5.f;

std::string WholeUnits(float amount) {
    return helpers::NumbersHelper::ShortenNumber(engine::FloorToInt(amount));
}

}  // namespace

void IdleStorageTab::Initialize() {
    _takeItemsBtn->SetCallback(&TakeItems);
    _chestButton->SetCallback(&TakeItems);
    _addTimeBtn->SetCallback(&IdleQuickEarningsUI::Open);
    GlobalEventManager::Subscribe<IdleHeroAssignedEvent, IdleHeroUnassignedEvent, StoredIdleItemsTakenEvent>(*this);
}

void IdleStorageTab::OnEnabled() {
    UpdateTimer();
    UpdateAllStoredItems();
    UpdateProductionSpeeds();
    StartRoutine(engine::CallEvery(TimerInterval, TimerInterval, {this, &IdleStorageTab::UpdateTimer}));
    StartRoutine(engine::CallEvery(StoreInterval, StoreInterval, {this, &IdleStorageTab::UpdateAllStoredItems}));
}

void IdleStorageTab::OnEvent(const StoredIdleItemsTakenEvent&) {
    UpdateAllStoredItems();
    UpdateTimer();
}

void IdleStorageTab::TakeItems() {
    // The last store may be hours old, if the game was suspended since.
    command_processor::StoreProducedIdleItemsCommand().Execute();
    const configs::Rewards rewards = IdleHelper::State().GetStoredRewards();
    if (command_processor::TakeStoredIdleItemsCommand(rewards).TryExecute())
        ShowIdleRewardActionQueue::Enqueue(rewards);
}

void IdleStorageTab::UpdateTimer() {
    UpdatePeriodText();
    UpdateTakeButton();
}

void IdleStorageTab::UpdatePeriodText() {
    pp::IIdleState& state = IdleHelper::State();
    if (state.IdlePeriodStartTime() == 0) {
        _idlePeriodDurationText->Initialize(LocaleData("idleUI.timer.no_heroes"));
    } else if (state.IsPeriodEnded()) {
        _idlePeriodDurationText->Initialize(LocaleData("idleUI.timer.period_ended"));
    } else {
        const int hours = engine::FloorToInt(IdleHelper::Config().MaxIdlePeriodDuration() / SecondsPerHour);
        _idlePeriodDurationText->Initialize(
            LocaleData("idleUI.timer.period_in_progress")
                .With("{value1}", TimeHelper::SecondsToDurationTime(state.GetCurrentPeriodDuration()))
                .With("{value2}", hours));
    }
}

void IdleStorageTab::UpdateTakeButton() {
    pp::IIdleState& state = IdleHelper::State();
    const bool started = state.IdlePeriodStartTime() != 0;
    const float wait =
        IdleHelper::Config().MinIdlePeriodDuration() - static_cast<float>(state.GetCurrentPeriodDuration());
    if (!started) {
        _takeItemsBtn->SetLocalizedText(LocaleData("idleUI.reward_button.not_started"));
    } else if (wait > 0.f) {
        _takeItemsBtn->SetLocalizedText(
            LocaleData::Constant(TimeHelper::SecondsToDurationTime(engine::TruncateToLong(wait))));
    } else {
        _takeItemsBtn->SetLocalizedText(LocaleData("idleUI.reward_button.get"));
    }
    for (const auto& button : {_takeItemsBtn, _chestButton}) button->SetEnabled(started && wait <= 0.f);
}

void IdleStorageTab::UpdateAllStoredItems() {
    command_processor::StoreProducedIdleItemsCommand().TryExecute();
    for (const auto& [item, text] : _storedItemsTexts) {
        const float* amount = IdleHelper::State().StorageItems().TryGet(item);
        text->InitializeConstant(amount ? WholeUnits(*amount) : "0");
    }
}

void IdleStorageTab::UpdateProductionSpeeds() {
    for (const auto& [item, text] : _itemProductionSpeedTexts) {
        const float perHour = IdleHelper::State().GetIdleItemProdSpeedPerSec(item) * SecondsPerHour;
        text->Initialize(LocaleData("per_hour").With("{value}", WholeUnits(perHour)));
    }
}

}  // namespace idle
