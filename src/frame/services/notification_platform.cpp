/*
 * Two targets for scheduled notifications: one hands each request to the engine's notification
 * service, the other only writes it to the log. The Android one registers its channel in the
 * constructor, and what it schedules names the same `ChannelID`. Neither keeps a list of its own,
 * so a caller that wants to cancel must keep the id it was given.
 */
#include "frame/services/notification_platform.h"

#include <fmt/chrono.h>

#include "engine/core/log.h"
#include "engine/platform/notifications.h"
#include "engine/platform/platform.h"

namespace managers {
namespace {

engine::INotifications& Service() {
    return *engine::Platform::Services().Notifications;
}

}  // namespace

AndroidNotificationPlatform::AndroidNotificationPlatform() {
    Service().RegisterChannel({.Id = ChannelID,
                               .Name = "Default Channel",
                               .Description = "Generic notifications",
                               .Level = engine::NotificationChannel::Importance::Default,
                               .ShowsBadge = true,
                               .UsesLights = true,
                               .Vibrates = true,
                               .BypassesDoNotDisturb = false,
                               .ShowsOnLockScreen = true});
}

int AndroidNotificationPlatform::SendNotification(const NotificationData& data) {
    return Service().Schedule({ChannelID, data.Title, data.Text, data.SmallIcon, data.LargeIcon, data.FireDate});
}

void AndroidNotificationPlatform::ClearLocalNotifications() {
    Service().CancelAll();
}

void AndroidNotificationPlatform::CancelLocalNotification(int id) {
    Service().Cancel(id);
}

int DebugNotificationPlatform::SendNotification(const NotificationData& data) {
    // The seconds of the local time go through `gmtime`, which shifts by no zone, so 18:00 is
    // logged as 18:00:00 on any device.
    const std::time_t wallClock = data.FireDate.time_since_epoch().count();
    engine::LogInfo("[Send Notification] {} {:%F %T}", data.Title, fmt::gmtime(wallClock));
    // Nothing was scheduled, so there is no id to give.
    return -1;
}

void DebugNotificationPlatform::CancelLocalNotification(int id) {
    engine::LogInfo("[Cancel notification] id {}", id);
}

}  // namespace managers
