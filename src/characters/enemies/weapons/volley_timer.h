#pragma once

#include <optional>

#include "characters/base/character_view.h"

namespace core {

class EnemyControllerBase;
class EnemyGunBase;

/// The rhythm of an enemy that stands and shoots: whenever its gun is ready an animation starts, and a moment later
/// the volley leaves. A slow-down holds back the next volley, but not one that has begun.
class VolleyTimer final {
public:
    VolleyTimer(CharacterAnimationState animation, float windUp) : _animation(animation), _windUp(windUp) {}

    /// True in the step in which it fires.
    bool FixedUpdate(EnemyControllerBase& enemy, EnemyGunBase& gun);

private:
    CharacterAnimationState _animation;
    float _windUp;
    std::optional<float> _shootAnimationStartTime;
};

}  // namespace core
