#pragma once

#include "frame/manager.h"
#include "frame/prelude.h"

namespace events {
struct LockPlayerProgressEvent;
struct PlayerProgressChangedEvent;
}  // namespace events
namespace pp {
class PlayerProgress;
}

namespace managers {

/// Writes the progress to disk once a frame at most, after commands have changed it, and before the game pauses or
/// quits. A failed write is tried again until it succeeds.
class PlayerProgressSaveLocalManager final : public Object, public IManager {
public:
    explicit PlayerProgressSaveLocalManager(std::shared_ptr<const pp::PlayerProgress> progress);
    void Dispose() override;

    bool IsPlayerProgressLocked() const { return _saveLocksCount > 0; }

    void OnEvent(const events::PlayerProgressChangedEvent&) { _isPlayerProgressChanged = true; }
    /// The document is written as the first lock is taken and as the last is released.
    void OnEvent(const events::LockPlayerProgressEvent& event);

private:
    void OnUpdate();
    void SaveIfChanged();
    void Save();

    std::shared_ptr<const pp::PlayerProgress> _progress;
    bool _isPlayerProgressChanged = false;
    int _saveLocksCount = 0;
    double _retryTime = 0;
};

}  // namespace managers
