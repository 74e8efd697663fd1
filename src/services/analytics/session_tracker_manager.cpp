/*
 * Records play sessions in a JSON file and reports their start, end and progress through
 * AnalyticsHelper. The constructor loads the stored list, closes a session left open by the
 * previous run, and starts a new one before it registers the pause listener and the two loops, as
 * these all rely on Current(). One loop counts playing time every 15 seconds, the other saves and
 * reports it every 60.
 */
#include "services/analytics/session_tracker_manager.h"

#include "engine/core/register.h"
#include "engine/platform/platform.h"
#include "frame/engine/game_loop_helper.h"
#include "frame/prelude.h"
#include "frame/services/log.h"
#include "frame/storage/file_storage_utils.h"
#include "frame/storage/json_helper.h"
#include "frame/utils/time_helper.h"
#include "services/analytics/analytics_helper.h"

namespace managers {
namespace {

using analytics::AnalyticsHelper;
using helpers::JsonHelper;

constexpr int CountSeconds = 15;
constexpr int ReportSeconds = 60;

std::int64_t CurrentTimestamp() {
    return helpers::TimeHelper::NowTotalSeconds();
}

}  // namespace

ENGINE_REGISTER(SessionTrackerManager, "Managers.SessionTracker.SessionTrackerManager")

SessionTrackerManager::SessionTrackerManager() : _file(engine::Platform::DataPath() / "session_tracker_state.json") {
    Load();
    // The check on Last() must come first, because Current() dereferences it. A record already
    // marked as closed is not reported again.
    if (_state.Last() && !Current().Closed) EndSession();
    StartSession();
    helpers::GameLoopHelper::AddOnAppPauseListener({this, &SessionTrackerManager::OnApplicationPaused});
    ReportPulse().Forget();
    CountPulse().Forget();
}

std::int64_t SessionTrackerManager::GetAllSessionsDuration() const {
    std::uint64_t total = 0;  // unsigned, as a damaged file may hold anything
    for (const Session& session : _state.Sessions()) total += static_cast<std::uint64_t>(session.Duration);
    return static_cast<std::int64_t>(total);
}

void SessionTrackerManager::Dispose() {
    helpers::GameLoopHelper::RemoveAppPauseListener(this);
    // The token is what ends the two loops, which have no exit of their own.
    _cts.Cancel();
}

void SessionTrackerManager::Load() {
    try {
        const auto text = utils::FileStorageUtils::LoadTextFile(_file.Path());
        // If parsing throws, the assignment never happens and tracking goes on with an empty list.
        if (text) _state = JsonHelper::Deserialize<SessionTrackerState>(*text);
    } catch (const std::exception& error) {
        utils::Log::Error("Can't read {}: {}", _file.Path().string(), error.what());
    }
}

void SessionTrackerManager::Write() {
    engine::RunLogged([this] { _file.Write(JsonHelper::SerializeToString(_state)); });
}

void SessionTrackerManager::StartSession() {
    _state.AddSession({.StartTimeStamp = CurrentTimestamp()});
    Write();
    AnalyticsHelper::OnSessionStart(Current());
}

void SessionTrackerManager::EndSession() {
    Current().Closed = true;
    AnalyticsHelper::OnSessionEnd(Current());
    Write();
}

void SessionTrackerManager::OnApplicationPaused(bool paused) {
    const std::int64_t now = CurrentTimestamp();
    // Must be tested before LastAlive is refreshed below, or the session would never look expired.
    // Last seen at 1000, it continues at 1300, as 1000 < 1000 is false, and is replaced at 1301.
    if (!paused && Current().IsExpired(now)) {
        EndSession();
        StartSession();
        return;
    }
    (paused ? Current().EndTimeStamp : Current().LastAlive) = now;
    Write();
}

Task<> SessionTrackerManager::ReportPulse() {
    while (true) {
        // The lambda owns a copy of the state, as the other loop and the pause listener may change
        // _state before the text is made.
        _file.WriteInBackground([copy = _state] { return JsonHelper::SerializeToString(copy); });
        AnalyticsHelper::SendAlive(GetAllSessionsDuration(), Current().Duration);
        co_await engine::DelayReal(ReportSeconds, _cts.Token());
    }
}

Task<> SessionTrackerManager::CountPulse() {
    while (true) {
        Current().LastAlive = CurrentTimestamp();
        Current().Duration += CountSeconds;
        co_await engine::DelayReal(CountSeconds, _cts.Token());
    }
}

}  // namespace managers
