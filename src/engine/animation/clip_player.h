#pragma once

#include "engine/animation/rig_driver.h"

namespace engine {

/// Plays one clip at a time, and leaves the nodes alone once it has ended. Disabling it forgets the clip.
class ClipPlayer final : public RigDriver {
public:
    /// From the clip's beginning, even if it is playing already.
    void Play(std::string_view clip);
    /// The set's start clip, or else its first.
    void Play();
    /// Leaves the pose as it is.
    void Stop();
    bool IsPlaying() const { return _playhead.Clip && !_playhead.IsFinished(); }

    /// Holds for later clips too.
    void SetSpeed(float speed) { _playhead.Speed = speed; }
    /// Jumps to a share of the clip's length, starting the default clip if none plays.
    void SetProgress(float share);

    void OnEnabled() override;
    void OnDisabled() override;

private:
    void Animate(float seconds, std::vector<const std::string*>& fired) override;

    Playhead _playhead;
    ENGINE_FIELDS(ClipPlayer, RigDriver)
};

}  // namespace engine
