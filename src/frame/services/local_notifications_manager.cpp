/*
 * Keeps the scheduled reminders in step with the player's energy and idle chest. Construction,
 * energy changes and pausing the app replace the energy reminder; a new idle period replaces the
 * three chest reminders, and resuming after the period has ended cancels them. Schedule turns a
 * delay into a local time outside the quiet hours, and commands store the returned ids for later
 * cancelling.
 */
#include "frame/services/local_notifications_manager.h"

#include "engine/core/global_random.h"
#include "frame/configs/configs.h"
#include "frame/configs/idle_config.h"
#include "frame/engine/game_loop_helper.h"
#include "frame/events/common_events.h"
#include "frame/events/global_event_manager.h"
#include "frame/game_session.h"
#include "frame/utils/time_helper.h"
#include "idle/idle_events.h"
#include "progress/commands/notification_commands.h"
#include "progress/player_progress.h"
#include "ui/localization/localization_manager.h"

namespace managers {
namespace {

using namespace std::chrono_literals;
using helpers::TimeHelper;

constexpr auto QuietFrom = 22h;
constexpr auto QuietUntil = 9h;
constexpr int IdleChestTextCount = 3;
constexpr const char* Icon = "default";

pp::INotificationsState& StoredIds() {
    return GameSession::PlayerProgress().NotificationsState();
}

std::chrono::local_seconds LocalNow() {
    // The offset is subtracted, so -120 gives a local time two hours ahead of the clock's.
    return std::chrono::local_seconds(std::chrono::seconds(TimeHelper::NowTotalSeconds())) -
           std::chrono::minutes(TimeHelper::TimeZoneOffsetMinutes());
}

}  // namespace

LocalNotificationsManager::LocalNotificationsManager() {
    RefreshEnergyNotification();
    // The listener refers to this object, so Dispose has to remove it before the object goes away.
    helpers::GameLoopHelper::AddOnAppPauseListener({this, &LocalNotificationsManager::OnApplicationPaused});
    events::GlobalEventManager::Subscribe<events::EnergyCountChangedEvent, events::IdlePeriodStartedEvent>(*this);
}

std::chrono::local_seconds LocalNotificationsManager::OutsideQuietHours(std::chrono::local_seconds time) {
    const auto midnight = std::chrono::floor<std::chrono::days>(time);
    const auto timeOfDay = time - midnight;
    // 09:00:00 itself is allowed, 22:00:00 is already quiet.
    if (timeOfDay >= QuietUntil && timeOfDay < QuietFrom) return time;
    // 03:10:05 moves to 09:00:05 the same day, and 23:15:40 to 09:00:40 the next day.
    return midnight + (timeOfDay < QuietUntil ? 0h : 24h) + QuietUntil + timeOfDay % 1min;
}

void LocalNotificationsManager::Dispose() {
    events::GlobalEventManager::Unsubscribe(*this);
    helpers::GameLoopHelper::RemoveAppPauseListener(this);
}

void LocalNotificationsManager::OnApplicationPaused(bool paused) {
    if (paused) {
        RefreshEnergyNotification();
    } else if (GameSession::PlayerProgress().IdleState().IsPeriodEnded()) {
        // While the period still runs, its reminders lie ahead and are kept.
        CancelIdleChestNotifications();
    }
}

void LocalNotificationsManager::RefreshEnergyNotification() {
    // Cancelled before the early return below, so that no old reminder survives once the energy is
    // full.
    _platform->CancelLocalNotification(StoredIds().EnergyNotificationId());
    const std::chrono::seconds untilFull(GameSession::PlayerProgress().EnergyState().GetSecondsToRefillAllLives());
    if (untilFull <= 0s) return;
    const int id = Schedule("notification.energy.title", "notification.energy.text", untilFull);
    // Without the stored id the next refresh could not cancel this reminder.
    command_processor::SetEnergyNotificationIdCommand(id).Execute();
}

void LocalNotificationsManager::CreateIdleChestNotifications() {
    // Comes first, because the commands below overwrite the ids of the old reminders.
    CancelIdleChestNotifications();
    // With a maximum of 8 hours and 3 already passed, 5 hours remain. The reminders then fall due
    // after 5 hours, 3 days 5 hours and 7 days 5 hours, before any shift for quiet hours.
    const std::chrono::seconds untilFull(std::llround(GameSession::Configs().IdleConfig().MaxIdlePeriodDuration()) -
                                         GameSession::PlayerProgress().IdleState().GetCurrentPeriodDuration());
    const auto remindAfter = [&](int days) {
        // Each reminder draws its own text, so the same one may come up twice.
        const int text = engine::GlobalRandom::Range(1, IdleChestTextCount + 1);
        return Schedule("notification.idle_chest.title", fmt::format("notification.idle_chest.text{}", text),
                        untilFull + std::chrono::days(days));
    };
    command_processor::SetIdleChestDay1NotificationIdCommand(remindAfter(0)).Execute();
    command_processor::SetIdleChestDay3NotificationIdCommand(remindAfter(3)).Execute();
    command_processor::SetIdleChestDay7NotificationIdCommand(remindAfter(7)).Execute();
}

void LocalNotificationsManager::CancelIdleChestNotifications() {
    _platform->CancelLocalNotification(StoredIds().IdleChestNotificationIdDay1());
    _platform->CancelLocalNotification(StoredIds().IdleChestNotificationIdDay3());
    _platform->CancelLocalNotification(StoredIds().IdleChestNotificationIdDay7());
}

int LocalNotificationsManager::Schedule(const std::string& titleId, const std::string& textId,
                                        std::chrono::seconds delay) {
    const auto& texts = localization::LocalizationManager::Instance();
    // Quiet hours are applied to the final local time, since the delay alone does not tell the
    // time of day.
    return SendNotification(
        {texts.GetText(titleId), texts.GetText(textId), Icon, Icon, OutsideQuietHours(LocalNow() + delay)});
}

}  // namespace managers
