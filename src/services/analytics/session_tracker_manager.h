#pragma once

#include "engine/platform/ordered_file.h"
#include "engine/tasks/task.h"
#include "frame/manager.h"
#include "services/analytics/session.h"

namespace managers {

/// Measures play sessions for analytics. A session begins at start-up or after a long pause, and is only closed by the
/// next one, from its stored record, so that one cut off by a crash is reported too.
class SessionTrackerManager final : public engine::Object, public IManager {
public:
    SessionTrackerManager();

    /// In seconds, over the sessions that are still kept.
    std::int64_t GetAllSessionsDuration() const;
    std::int64_t GetCurrentSessionDuration() const { return _state.Sessions().back().Duration; }
    void Dispose() override;

private:
    void OnDestroyed() override { _cts.Cancel(); }

    /// There always is one once the constructor has started the first.
    Session& Current() { return *_state.Last(); }
    void Load();
    void Write();
    void StartSession();
    void EndSession();
    void OnApplicationPaused(bool paused);
    engine::Task<> ReportPulse();
    engine::Task<> CountPulse();

    engine::OrderedFile _file;
    SessionTrackerState _state;
    engine::CancellationSource _cts;
};

}  // namespace managers
