/*
 * Keeps the progress document on disk in step with the one in memory. A change event only sets a
 * flag, and the frame update or the suspend listener does the writing, so many changes in a frame
 * cost one write. While a lock is held these two write nothing, but taking the first lock and
 * releasing the last write directly.
 */
#include "frame/storage/player_progress_save_local_manager.h"

#include "frame/configs/constants.h"
#include "frame/engine/game_loop_helper.h"
#include "frame/events/common_events.h"
#include "frame/events/global_event_manager.h"
#include "frame/services/log.h"
#include "frame/storage/file_storage_utils.h"
#include "frame/storage/json_helper.h"
#include "progress/player_progress.h"

namespace managers {

namespace {
constexpr double RetryPause = 3;  // seconds
}

using helpers::GameLoopHelper;

PlayerProgressSaveLocalManager::PlayerProgressSaveLocalManager(std::shared_ptr<const pp::PlayerProgress> progress)
    : _progress(std::move(progress)) {
    events::GlobalEventManager::Subscribe<events::PlayerProgressChangedEvent, events::LockPlayerProgressEvent>(*this);
    GameLoopHelper::AddOnUpdateListener({this, &PlayerProgressSaveLocalManager::OnUpdate});
    GameLoopHelper::AddOnSuspendedListener({this, &PlayerProgressSaveLocalManager::SaveIfChanged});
}

void PlayerProgressSaveLocalManager::Dispose() {
    GameLoopHelper::RemoveOnUpdateListener(this);
    GameLoopHelper::RemoveOnSuspendedListener(this);
    events::GlobalEventManager::Unsubscribe(*this);
}

void PlayerProgressSaveLocalManager::OnEvent(const events::LockPlayerProgressEvent& event) {
    // Tests the count before it moves: 0 when locking, 1 when unlocking. Of lock, lock, unlock,
    // unlock, only the first and the last save, whether or not anything changed.
    if (_saveLocksCount == (event.Lock ? 0 : 1)) Save();
    _saveLocksCount += event.Lock ? 1 : -1;
    utils::Log::Warning("Player progress lock changed: {0} => {1}", _saveLocksCount,
                        IsPlayerProgressLocked() ? "True" : "False");
}

void PlayerProgressSaveLocalManager::OnUpdate() {
    // Only the frame update waits out the pause; the suspend listener tries at once.
    if (Clock::RealNow() >= _retryTime) SaveIfChanged();
}

void PlayerProgressSaveLocalManager::SaveIfChanged() {
    if (_isPlayerProgressChanged && !IsPlayerProgressLocked()) Save();
}

void PlayerProgressSaveLocalManager::Save() {
    try {
        utils::FileStorageUtils::SaveTextFile(configs::Constants::GetPlayerProgressPath(),
                                              helpers::JsonHelper::SerializeToString(*_progress));
        _isPlayerProgressChanged = false;
    } catch (const std::exception& error) {
        utils::Log::Error("Can't save PlayerProgress: {}", error.what());
        // A save made by a lock event may fail with the flag unset; without this line it would not
        // be retried.
        _isPlayerProgressChanged = true;
        // After a failure at 10.0 the update tries again from 13.0.
        _retryTime = Clock::RealNow() + RetryPause;
    }
}

}  // namespace managers
