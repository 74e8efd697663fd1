#pragma once

#include "engine/core/fields.h"

namespace core {

/// How a thrown projectile flies.
class ThrowMotionBulletConfig final {
public:
    float Velocity() const { return _velocity; }
    /// Above the higher end of the throw.
    float ArcHeight() const { return _arcHeight; }
    float RotationSpeed() const { return _rotationSpeed; }
    void SetVelocity(float velocity) { _velocity = velocity; }
    void SetArcHeight(float height) { _arcHeight = height; }
    void SetRotationSpeed(float degreesPerSecond) { _rotationSpeed = degreesPerSecond; }

private:
    float _velocity = 0.f;
    float _arcHeight = 0.f;
    float _rotationSpeed = 0.f;
    ENGINE_RECORD(ThrowMotionBulletConfig, _velocity, _arcHeight, _rotationSpeed)
};

}  // namespace core
