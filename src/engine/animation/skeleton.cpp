/*
 * Plays clips on numbered tracks and layers them into one pose. Play, Queue and Clear change only
 * the tracks; the nodes follow in Animate, which advances the tracks from the lowest number up,
 * lays each over those before it and applies the result once. `_isShowing` tells whether time has
 * moved since the last activation, and without that Play doesn't fade.
 */
#include "engine/animation/skeleton.h"

#include "engine/animation/rig.h"
#include "engine/core/register.h"
#include "engine/scene/scene_object.h"

namespace engine {

ENGINE_REGISTER(Skeleton)

Playhead& Skeleton::Play(int track, std::string_view clip, bool loop) {
    Track& chosen = TrackAt(track);
    chosen.Queued.clear();
    const Playhead next = StartOf(clip, loop);
    // A clip on a silent track starts in full, or a recoil shorter than the fade would hardly show.
    const bool fades = _isShowing && chosen.Playing.Current.Clip && chosen.Playing.Current.Clip != next.Clip;
    // Playing the present clip again restarts it without a fade.
    chosen.Playing.SwitchTo(next, fades ? _mix : 0.f);
    return chosen.Playing.Current;
}

void Skeleton::Queue(int track, std::string_view clip, bool loop) {
    Enqueue(track, StartOf(clip, loop));
}

void Skeleton::Clear(int track) {
    Track& chosen = TrackAt(track);
    chosen.Queued.clear();
    chosen.Playing = {};
}

void Skeleton::QueueClear(int track) {
    Enqueue(track, {});
}

void Skeleton::Reset() {
    for (const Track& track : _tracks) Clear(track.Number);
    // Nothing has been laid, so this writes rest values to whatever the last pose keyed.
    Bones().Apply();
    _isShowing = false;
}

void Skeleton::OnEnabled() {
    RigDriver::OnEnabled();
    // Tracks outlast deactivation, so the start clip is played only if track 0 is silent.
    if (const AnimationClip* start = Animations().FindClip(Animations().Start()); start && !Current(0).Clip)
        Play(0, start->Name, start->Loops);
}

void Skeleton::OnDisabled() {
    RigDriver::OnDisabled();
    _isShowing = false;
}

void Skeleton::Animate(float seconds, std::vector<const std::string*>& fired) {
    Rig& rig = Bones();
    for (Track& track : _tracks) {
        float remaining = seconds;
        while (const std::optional<float> spare = track.Playing.Advance(remaining, fired)) {
            if (track.Queued.empty()) break;
            // A loop that is left is not to begin again while it fades.
            Playhead& ended = track.Playing.Current;
            // Frozen at its end as a finished clip, so it holds its last pose as `Previous`.
            ended = {ended.Clip, false, ended.Length(), ended.Speed, true};
            // A copy, since erasing the front would leave a reference dangling.
            const Playhead next = track.Queued.front();
            track.Queued.erase(track.Queued.begin());
            track.Playing.SwitchTo(next, ended.Clip && next.Clip ? _mix : 0.f);
            // The spare is a share, not seconds: with 0.1 seconds and a share of 0.4 left, the
            // next clip gets 0.04.
            remaining *= *spare;
        }
        rig.Lay(track.Playing);
    }
    rig.Apply();
    // Advancing by 0 only poses, so it doesn't count as showing.
    _isShowing = seconds > 0.f || _isShowing;
}

Skeleton::Track& Skeleton::TrackAt(int number) {
    const auto place = std::ranges::lower_bound(_tracks, number, {}, &Track::Number);
    // A list, so inserting a track leaves references to the others valid, as Play and Current
    // promise. The order by number is what lets higher tracks override lower ones.
    return place != _tracks.end() && place->Number == number ? *place : *_tracks.insert(place, Track{number});
}

Playhead Skeleton::StartOf(std::string_view clip, bool loop) const {
    // An empty name means silence and logs nothing; an unknown one is logged and gives silence
    // too.
    return {clip.empty() ? nullptr : RequireClip(clip), loop};
}

void Skeleton::Enqueue(int track, const Playhead& next) {
    Track& chosen = TrackAt(track);
    if (chosen.Playing.Current.Clip || !chosen.Queued.empty()) return chosen.Queued.push_back(next);
    chosen.Playing = {next};
}

}  // namespace engine
