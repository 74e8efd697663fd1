#include "engine/platform/notifications.h"

#include <random>

namespace engine {

// Ids start at a random place, or cancelling one stored by an earlier run would hit a reminder of this run.
StandInNotifications::StandInNotifications() : _lastId(static_cast<int>(std::random_device()() % (1u << 30))) {}

int StandInNotifications::Schedule(const Notification& notification) {
    Scheduled[++_lastId] = notification;
    return _lastId;
}

}  // namespace engine
