/*
 * Drives a rig from a single playhead. Play replaces it, and Animate moves it on, lays it on the
 * bones and applies them.
 */
#include "engine/animation/clip_player.h"

#include "engine/animation/rig.h"
#include "engine/core/register.h"

namespace engine {

ENGINE_REGISTER(ClipPlayer)

void ClipPlayer::Play(std::string_view clip) {
    const AnimationClip* found = RequireClip(clip);
    if (!found) return;
    // Starts afresh at 0 and keeps nothing but the speed.
    _playhead = {found, found->Loops, 0.f, _playhead.Speed};
    Advance(0.f);
}

void ClipPlayer::Play() {
    const AnimationSet& set = Animations();
    Play(set.Start().empty() && !set.Clips().empty() ? set.Clips().front().Name : set.Start());
}

void ClipPlayer::Stop() {
    _playhead.Clip = nullptr;
}

void ClipPlayer::SetProgress(float share) {
    if (!IsPlaying()) Play();
    _playhead.Time = share * _playhead.Length();
    Advance(0.f);
}

void ClipPlayer::OnEnabled() {
    RigDriver::OnEnabled();
    if (!IsPlaying() && !Animations().Start().empty()) Play();
}

void ClipPlayer::OnDisabled() {
    RigDriver::OnDisabled();
    Stop();
}

void ClipPlayer::Animate(float seconds, std::vector<const std::string*>& fired) {
    // Checked before the move, so the update that reaches the end still lays the final pose.
    if (!IsPlaying()) return;
    _playhead.Advance(seconds, fired);
    Bones().Lay(_playhead);
    Bones().Apply();
}

}  // namespace engine
