#pragma once

#include <chrono>
#include <map>
#include <string>
#include <vector>

namespace engine {

struct NotificationChannel {
    enum class Importance { Low, Default, High };

    std::string Id;
    std::string Name;
    std::string Description;
    Importance Level = Importance::Default;
    bool ShowsBadge = false;
    bool UsesLights = false;
    bool Vibrates = false;
    bool BypassesDoNotDisturb = false;
    bool ShowsOnLockScreen = false;
};

struct Notification {
    std::string ChannelId;
    std::string Title;
    std::string Text;
    std::string SmallIcon;
    std::string LargeIcon;
    std::chrono::local_seconds FireTime;
};

/// The system service that shows reminders while the game is closed.
class INotifications {
public:
    virtual ~INotifications() = default;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    /// Returns the positive id by which this run or a later one can cancel it.
    virtual int Schedule(const Notification& notification) = 0;
    /// An id that is not scheduled is ignored.
    virtual void Cancel(int id) = 0;
    virtual void CancelAll() = 0;
};

/// Keeps the schedule for the length of the run and shows nothing.
class StandInNotifications final : public INotifications {
public:
    StandInNotifications();

    void RegisterChannel(const NotificationChannel& channel) override { Channels.push_back(channel); }
    int Schedule(const Notification& notification) override;
    void Cancel(int id) override { Scheduled.erase(id); }
    void CancelAll() override { Scheduled.clear(); }

    std::vector<NotificationChannel> Channels;
    std::map<int, Notification> Scheduled;

private:
    int _lastId;
};

}  // namespace engine
