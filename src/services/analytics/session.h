#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/core/fields.h"

namespace managers {

/// One stretch of play. Moments are whole UTC seconds since 1970.
struct Session {
    static constexpr std::int64_t ExpirySeconds = 300;

    std::int64_t GetLastSeen() const { return std::max(LastAlive, EndTimeStamp); }
    bool IsExpired(std::int64_t now) const { return GetLastSeen() < now - ExpirySeconds; }

    std::int64_t StartTimeStamp = 0;
    std::int64_t LastAlive = 0;
    /// The latest pause; 0 when there was none.
    std::int64_t EndTimeStamp = 0;
    std::int64_t Duration = 0;
    bool Closed = false;
    ENGINE_RECORD(Session, StartTimeStamp, LastAlive, EndTimeStamp, Duration, Closed)
};

/// The recent sessions, oldest first.
class SessionTrackerState final {
public:
    /// How many are kept besides the newest.
    static constexpr size_t MaxSessions = 100;

    const std::vector<Session>& Sessions() const { return _sessions; }
    Session* Last() { return _sessions.empty() ? nullptr : &_sessions.back(); }

    void AddSession(const Session& session) {
        if (_sessions.size() > MaxSessions) _sessions.erase(_sessions.begin(), _sessions.end() - MaxSessions);
        _sessions.push_back(session);
    }

private:
    std::vector<Session> _sessions;
    ENGINE_RECORD(SessionTrackerState, _sessions)
};

}  // namespace managers
