#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {

struct AnimationClip;

/// A place in a clip. The game may write its time and speed; time that it skips fires no events.
struct Playhead {
    const AnimationClip* Clip = nullptr;  // null for silence
    bool Loops = false;
    float Time = 0.f;  // seconds into the clip
    float Speed = 1.f;
    bool HasMoved = false;

    float Length() const;
    bool IsFinished() const { return HasMoved && !Loops && Time >= Length(); }
    /// Adds the events passed to `fired`. If it reaches the clip's end, it gives the share of `seconds` left over.
    std::optional<float> Advance(float seconds, std::vector<const std::string*>& fired);
};

/// A playhead, and the one that it is taking over from.
struct CrossFade {
    Playhead Current, Previous;
    float Elapsed = 0.f, Duration = 0.f;

    void SwitchTo(const Playhead& next, float seconds) { *this = {next, Current, 0.f, seconds}; }
    bool IsFading() const { return Elapsed < Duration; }
    /// As the current playhead's. The previous one fires no events.
    std::optional<float> Advance(float seconds, std::vector<const std::string*>& fired);
};

}  // namespace engine
