/*
 * Moves a spinning blade along two timed legs, out and back, and returns it to its pool after the
 * second. Play arms the blade and starts the first leg; each frame then places the node by time
 * elapsed, not by adding up steps.
 */
#include "skills/hero/boomerang_bullet.h"

#include "battle/core.h"
#include "battle/core_constants.h"
#include "engine/core/register.h"
#include "skills/hero/blade.h"

namespace core {

ENGINE_REGISTER(BoomerangBullet)

void BoomerangBullet::Play(Vector3 throwTarget, float speed, float rotationSpeed,
                           std::shared_ptr<const BulletDamageConfig> damageConfig, bool isUniqueSkill) {
    _blade->Initialize(std::move(damageConfig), isUniqueSkill);
    _speed = speed;
    _rotationSpeed = rotationSpeed;
    StartLeg(engine::ToVector2(throwTarget), false);
}

void BoomerangBullet::StartLeg(Vector2 target, bool isBackThrow) {
    _isBackThrow = isBackThrow;
    _startPosition = Node().Position2D();
    _currentTarget = target;
    _timeStart = Clock::Now();
    _currentDuration = engine::Length(target - _startPosition) / _speed;
}

void BoomerangBullet::OnUpdate() {
    constexpr float Overshoot = 16.f;
    const SkillConstants& curves = Core::Instance().Constants().SkillConstants;
    const Curve& curve = _isBackThrow ? curves.BoomerangBackThrowCurve : curves.BoomerangThrowCurve;
    // A leg of no length has no duration and counts as finished at once, which avoids a division
    // by zero.
    const float progress = _currentDuration > 0.f ? (Clock::Now() - _timeStart) / _currentDuration : 1.f;
    Node().SetAngle(Node().Angle() + _rotationSpeed * Clock::Delta());
    Node().SetPosition2D(engine::Lerp(_startPosition, _currentTarget, curve.Evaluate(std::min(progress, 1.f))));
    if (progress < 1.f) return;

    if (_isBackThrow) {
        ReturnToCache();
    } else {
        // Thrown from (0, 0) to (0, 10), it heads back for (0, -16), passing its starting point by
        // 16 units.
        StartLeg(_startPosition - engine::Normalized(_currentTarget - _startPosition) * Overshoot, true);
    }
}

}  // namespace core
