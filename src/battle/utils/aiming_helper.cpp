#include "battle/utils/aiming_helper.h"

#include "frame/utils/math_utils.h"

namespace core {

namespace {

float FastSqrt(float value) {
    return 1.f / utils::MathUtils::FastInvSqrt(value);
}

/// The time after which a bullet meets a target that is `offset` away; negative when it never does.
float InterceptTime(Vector2 offset, Vector2 velocity, float bulletSpeed) {
    constexpr float Never = -1.f;
    const float squaredSpeed = engine::SquaredLength(velocity);
    const float b = 2.f * glm::dot(velocity, offset);
    const float c = engine::SquaredLength(offset);
    // A bullet that is only as fast as its target can still meet one that comes closer.
    if (engine::Approximately(squaredSpeed, bulletSpeed * bulletSpeed)) return b < 0.f ? -c / b : Never;

    const float a = squaredSpeed - bulletSpeed * bulletSpeed;
    const float discriminant = b * b - 4.f * a * c;
    if (discriminant < 0.f) return Never;
    const float root = FastSqrt(discriminant);
    return std::max((root - b) / (2.f * a), (-b - root) / (2.f * a));
}

}  // namespace

bool AimingHelper::Aim(Vector2 targetPosition, Vector2 targetVelocity, float additionalAimingTime) {
    if (additionalAimingTime > 0.f) targetPosition += targetVelocity * additionalAimingTime;
    const float flyTime = InterceptTime(targetPosition - _position, targetVelocity, _bulletSpeed);
    if (flyTime < 0.f) return false;

    _hitPosition = targetPosition + targetVelocity * flyTime;
    _hitDirection = _hitPosition - _position;
    _flyTime = flyTime;
    AimAngle = std::atan2(_hitDirection.y, _hitDirection.x);
    AimTime = additionalAimingTime;
    TimeToHit = flyTime + additionalAimingTime;
    return true;
}

void AimingHelper::ApplyBulletOffset(float bulletOffset) {
    if (bulletOffset <= 0.f) return;
    _hitDirection *= utils::MathUtils::FastInvSqrt(engine::SquaredLength(_hitDirection));
    const Vector2 muzzle = _position + _hitDirection * bulletOffset;
    const float flyTimeFromMuzzle = FastSqrt(engine::SquaredLength(muzzle - _hitPosition)) / _bulletSpeed;
    if (_flyTime > flyTimeFromMuzzle) AimTime += _flyTime - flyTimeFromMuzzle;
}

}  // namespace core
