#pragma once

#include "frame/prelude.h"

namespace core {

/// Finds where and when to shoot so that a straight bullet meets a moving target.
class AimingHelper final {
public:
    AimingHelper() = default;
    AimingHelper(Vector2 position, float bulletSpeed) : _position(position), _bulletSpeed(bulletSpeed) {}

    /// False when no bullet can catch the target; the results are then left as they were.
    bool Aim(Vector2 targetPosition, Vector2 targetVelocity, float additionalAimingTime);
    /// Delays the shot by the flight time that a muzzle this far ahead saves.
    void ApplyBulletOffset(float bulletOffset);

    /// In radians.
    float AimAngle = 0.f;
    /// The seconds to wait before the shot.
    float AimTime = 0.f;
    float TimeToHit = 0.f;

private:
    Vector2 _position{};
    float _bulletSpeed = 0.f;
    Vector2 _hitPosition{};
    Vector2 _hitDirection{};
    float _flyTime = 0.f;
};

}  // namespace core
