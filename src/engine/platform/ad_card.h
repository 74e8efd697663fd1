#pragma once

#include "engine/scene/component.h"

namespace engine {

enum class AdEnding;
class Label;
class Pressable;
class Slider;

/// What stands in for a rewarded video: a modal card that counts down in unscaled time and may be skipped.
class AdCard final : public Component {
public:
    static constexpr std::string_view TemplateKey = "AdCard";

    /// Ends with the countdown or a skip, and takes the card away.
    Task<AdEnding> Play();

private:
    float _seconds = 3;
    Ref<Label> _countdown;
    Ref<Slider> _progress;
    Ref<Pressable> _skip;
    bool _skipped = false;
    ENGINE_FIELDS(AdCard, Component, _seconds, _countdown, _progress, _skip)
};

}  // namespace engine
