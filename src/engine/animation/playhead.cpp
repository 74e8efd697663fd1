/*
 * Moves clip time forward and collects pointers to the names of the events that it passes. A
 * cross-fade moves two playheads this way.
 */
#include "engine/animation/playhead.h"

#include "engine/animation/animation_set.h"

namespace engine {

float Playhead::Length() const {
    return Clip ? Clip->Length : 0.f;
}

std::optional<float> Playhead::Advance(float seconds, std::vector<const std::string*>& fired) {
    const float length = Length();
    if (length == 0.f) Loops = false;
    const float travel = seconds * Speed;
    // Standing still or running backwards fires no events and never reports an end while there is
    // a clip.
    if (!(travel > 0.f)) {
        if (travel < 0.f) Time = Loops ? Repeat(Time + travel, length) : std::max(Time + travel, 0.f);
        return Clip ? std::nullopt : std::optional(1.f);
    }

    const bool isFirstMove = !std::exchange(HasMoved, true);
    const float from = std::min(Time, length), to = from + travel;
    const auto fire = [&](float after, float until, bool fromItsStart) {
        if (!Clip) return;
        for (const auto& [time, name] : Clip->Events) {
            if ((time > after || (fromItsStart && time == after)) && time <= until) fired.push_back(&name);
        }
    };
    fire(from, to, isFirstMove);
    Time = to;
    if (to < length) return std::nullopt;

    Time = Loops ? std::fmod(to, length) : length;
    if (Loops) fire(0.f, Time, true);
    // The share of the step left over after the end: from 1.5 by 1 in a clip of 2 gives 0.5.
    return Clamp01((to - length) / travel);
}

std::optional<float> CrossFade::Advance(float seconds, std::vector<const std::string*>& fired) {
    if (IsFading()) {
        Elapsed += seconds;
        // Cutting the list back drops the events of the clip that is fading out.
        const std::size_t count = fired.size();
        Previous.Advance(seconds, fired);
        fired.resize(count);
    }
    return Current.Advance(seconds, fired);
}

}  // namespace engine
