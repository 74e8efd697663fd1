#pragma once

#include <chrono>
#include <string>

namespace managers {

struct NotificationData {
    std::string Title;
    std::string Text;
    std::string SmallIcon;
    std::string LargeIcon;
    std::chrono::local_seconds FireDate;
};

/// Where local notifications go.
class NotificationPlatform {
public:
    virtual ~NotificationPlatform() = default;
    /// Gives the id by which it can be cancelled.
    virtual int SendNotification(const NotificationData& data) = 0;
    virtual void ClearLocalNotifications() = 0;
    virtual void CancelLocalNotification(int id) = 0;
};

/// The device's notification service, on the game's one channel.
class AndroidNotificationPlatform final : public NotificationPlatform {
public:
    static constexpr const char* ChannelID = "main_game_chanel";

    AndroidNotificationPlatform();

    int SendNotification(const NotificationData& data) override;
    void ClearLocalNotifications() override;
    void CancelLocalNotification(int id) override;
};

/// Only writes to the log, for watching the schedule during development.
class DebugNotificationPlatform final : public NotificationPlatform {
public:
    int SendNotification(const NotificationData& data) override;
    void ClearLocalNotifications() override {}
    void CancelLocalNotification(int id) override;
};

}  // namespace managers
