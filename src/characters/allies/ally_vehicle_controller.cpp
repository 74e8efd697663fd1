/*
 * Turns the plain steering of an ally into driving. The base class supplies the wanted direction,
 * which is averaged over recent steps and then split into throttle along the vehicle's own axis
 * and a turn towards the heading. Trigger contacts become rams if the vehicle is fast enough and
 * heads for the enemy. Death starts a row of explosion effects that runs on by itself.
 */
#include "characters/allies/ally_vehicle_controller.h"

#include <numeric>

#include "battle/core.h"
#include "characters/enemies/enemy_controller_base.h"
#include "engine/core/register.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "skills/framework/blow.h"

namespace core {

ENGINE_REGISTER(AllyVehicleController)

namespace {

// Even a target far to the side gets this much throttle, so the vehicle rolls while it turns.
constexpr float MinThrottle = 0.25f;
constexpr float MinRamSpeed = 0.5f;      // of the top speed
constexpr float MinRamAlignment = 0.8f;  // the cosine between the heading and the way to the enemy
constexpr float RamForce = 10.f;
constexpr std::array ExplosionRadii{4.f, 5.f, 6.f};
constexpr float ExplosionInterval = 1.f;

}  // namespace

Vector2 AllyVehicleController::SmoothDirection(Vector2 wanted) {
    _directionHistory[_directionHistoryIndex] = wanted;
    // A ring: after slot 63 the oldest entry, in slot 0, is overwritten. Slots not yet filled are
    // zero and do not bend the average.
    _directionHistoryIndex = (_directionHistoryIndex + 1) % _directionHistory.size();
    return engine::Normalized(std::accumulate(_directionHistory.begin(), _directionHistory.end(), Vector2(0.f)));
}

AllyController::Motion AllyVehicleController::CalculateTargetVelocity() {
    const Vector2 heading = SmoothDirection(engine::Normalized(AllyController::CalculateTargetVelocity().Velocity));
    const Vector2 forward = engine::ToVector2(Node().Right());
    const float alignment = glm::dot(forward, heading);
    // A target behind makes it reverse: an alignment of -0.6 gives a throttle of -0.6, and one of
    // 0.1 is raised to 0.25.
    const float throttle = engine::Sign(alignment) * engine::Clamp(std::abs(alignment), MinThrottle, 1.f);
    const float step = Clock::FixedDelta();

    Motion motion{engine::MoveTowards(_rigidbody->Velocity(), forward * Speed() * throttle, _acceleration * step)};
    if (heading != Vector2(0.f)) {
        // The angle left to turn is the wanted turning speed, so 30 degrees off asks for 30
        // degrees a second and the turn eases out.
        motion.AngularVelocity = engine::MoveTowardsAngle(_rigidbody->AngularVelocity(),
                                                          engine::SignedAngle(forward, heading), _torque * step);
    }
    return motion;
}

void AllyVehicleController::MyUpdate() {
    AllyController::MyUpdate();
    // Flips the view when the body's up side points down, so that it is not upside down when
    // driving left.
    if (_viewTransform) _viewTransform->SetLocalScale({1.f, engine::Sign(Node().Up().y), 1.f});
}

void AllyVehicleController::OnTriggerEntered(engine::Collider& other) {
    const Vector2 velocity = _rigidbody->Velocity();
    const auto enemy = other.Node().Get<EnemyControllerBase>();
    // The speed is the divisor below.
    if (!enemy || Speed() <= 0.f) return;
    const float speedShare = engine::Length(velocity) / Speed();
    const Vector2 toEnemy = engine::ToVector2(engine::Normalized(enemy->Position() - Position()));
    if (speedShare < MinRamSpeed || glm::dot(engine::Normalized(velocity), toEnemy) < MinRamAlignment) return;

    // At 80 percent of the top speed a _hitDamage of 100 deals 80.
    enemy->Hit(_hitDamage * speedShare, this, DamageType::Unknown, false, false, 0.f, 0.f, /*ignoreDefence=*/true);
    Push(*enemy, toEnemy * speedShare * RamForce);
}

void AllyVehicleController::Die(float val, bool isSilent) {
    AllyController::Die(val, isSilent);
    Explode(Position()).Forget();
}

Task<> AllyVehicleController::Explode(Vector3 position) {
    for (const float radius : ExplosionRadii) {
        // Radii 4, 5 and 6 show at 0, 1 and 2 seconds, all at the place of death.
        if (radius != ExplosionRadii.front()) co_await engine::Delay(ExplosionInterval, Core::Cts());
        SkillHelper::ShowSuperExplosionFx(position, radius);
    }
}

}  // namespace core
