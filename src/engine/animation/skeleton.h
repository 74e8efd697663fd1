#pragma once

#include <list>

#include "engine/animation/rig_driver.h"

namespace engine {

/// Plays a clip on each of any number of tracks, a higher track overriding what it keys. A clip that has ended holds
/// its last pose until the track is cleared. The tracks outlast deactivation.
class Skeleton final : public RigDriver {
public:
    /// Cross-fades to the clip and drops the track's queue; an empty name fades to silence. Gives `Current(track)`.
    Playhead& Play(int track, std::string_view clip, bool loop);
    /// Plays after what the track holds has reached its end, or the end of its present loop.
    void Queue(int track, std::string_view clip, bool loop);
    /// Silences the track without a fade.
    void Clear(int track);
    /// The same, once what the track holds has played.
    void QueueClear(int track);
    /// Clears every track, which puts what they keyed back to rest.
    void Reset();
    /// Whatever the track plays at the time; its `Clip` is null for silence. It lives as long as the skeleton.
    Playhead& Current(int track) { return TrackAt(track).Playing.Current; }

    void OnEnabled() override;
    void OnDisabled() override;

private:
    struct Track {
        int Number = 0;
        CrossFade Playing;
        std::vector<Playhead> Queued;
    };

    void Animate(float seconds, std::vector<const std::string*>& fired) override;
    Track& TrackAt(int number);
    Playhead StartOf(std::string_view clip, bool loop) const;
    void Enqueue(int track, const Playhead& next);

    float _mix = 0.1f;  // seconds of a cross-fade

    std::list<Track> _tracks;  // by number
    bool _isShowing = false;   // a pose from before the last activation is nothing to fade from
    ENGINE_FIELDS(Skeleton, RigDriver, _mix)
};

}  // namespace engine
