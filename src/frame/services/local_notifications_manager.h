#pragma once

#include <memory>

#include "engine/core/object.h"
#include "frame/manager.h"
#include "frame/services/notification_platform.h"

namespace events {
class EnergyCountChangedEvent;
struct IdlePeriodStartedEvent;
}  // namespace events

namespace managers {

/// Plans the reminders that bring the player back: one for full energy and three for a full idle chest. Their ids are
/// kept in the progress, so that a later run can replace them.
class LocalNotificationsManager final : public engine::Object, public IManager {
public:
    LocalNotificationsManager();

    /// A time between 22:00 and 09:00 moves to nine in the morning, keeping its seconds.
    static std::chrono::local_seconds OutsideQuietHours(std::chrono::local_seconds time);

    int SendNotification(const NotificationData& data) { return _platform->SendNotification(data); }
    void ClearLocalNotifications() { _platform->ClearLocalNotifications(); }
    void Dispose() override;

    void OnEvent(const events::EnergyCountChangedEvent&) { RefreshEnergyNotification(); }
    void OnEvent(const events::IdlePeriodStartedEvent&) { CreateIdleChestNotifications(); }

private:
    void OnApplicationPaused(bool paused);
    void RefreshEnergyNotification();
    void CreateIdleChestNotifications();
    void CancelIdleChestNotifications();
    int Schedule(const std::string& titleId, const std::string& textId, std::chrono::seconds delay);

    const std::unique_ptr<NotificationPlatform> _platform = std::make_unique<AndroidNotificationPlatform>();
};

}  // namespace managers
