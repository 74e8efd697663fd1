/*
 * Flies a pooled bullet from launch to its return to the pool. `Play` resets the state of the last
 * flight, and `OnFixedUpdate` then handles expiry, bouncing and scaling. Expiry or a hit with no
 * piercing left leads to `EndFlight`, which returns the bullet at once or first hides it while its
 * trails fade. The damage config doubles as the sign of life: without one, updates and contacts
 * are ignored.
 */
#include "skills/framework/bullet_straight.h"

#include "battle/camera/camera_follow.h"
#include "characters/base/character_controller_base.h"
#include "engine/core/register.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/trail_renderer.h"
#include "skills/framework/bullet_damage_config.h"
#include "skills/framework/skill_helper.h"

namespace core {

ENGINE_REGISTER(BulletStraight)

namespace {

/// The inward normal of the first edge that the point is beyond, or zero inside.
Vector2 NormalOfCrossedEdge(const engine::Rect& area, Vector2 point) {
    // Beyond a corner the horizontal edge test wins, and the vertical one gets its turn once x is
    // back inside.
    if (point.x < area.Min().x) return {1, 0};
    if (point.x > area.Max().x) return {-1, 0};
    if (point.y < area.Min().y) return {0, 1};
    if (point.y > area.Max().y) return {0, -1};
    return {0, 0};
}

}  // namespace

// Expects a non-null config, whose piercing count is read at once. The node is turned before the
// velocity is set, because the velocity follows the node's up direction.
void BulletStraight::Play(Vector3 direction, float maxDuration, float speed,
                          std::shared_ptr<const BulletDamageConfig> damageConfig, core::SkillId skillId, int skillLevel,
                          bool isUniqueSkill, bool isReflectingFromScreenBounds) {
    _damageConfig = std::move(damageConfig);
    _skillId = skillId;
    _skillLevel = skillLevel;
    _isUniqueSkill = isUniqueSkill;
    _isReflectingFromScreenBounds = isReflectingFromScreenBounds;
    _piercingCountLeft = _damageConfig->PiercingCount();
    _duration = maxDuration;
    _startTime = Clock::Now();

    Node().SetUp(engine::ToVector2(direction));
    _rigidbody->SetVelocity(engine::ToVector2(Node().Up()) * speed);
    for (const auto& trail : _trails) trail->Clear();
    // The default scale is read on the first launch only. Later the view may still have the size
    // its last flight ended with, and reading that would shrink the bullet a little more with each
    // reuse.
    if (std::exchange(_isJustInstantiated, false)) _viewDefaultScale = _bulletView->LocalScale();
    _bulletView->SetLocalScale(_viewDefaultScale);
    OnPlay();
}

Vector2 BulletStraight::Velocity() const {
    return _rigidbody->Velocity();
}

// A bullet that was hidden for its fade gets its view, collider and body back here, because `Play`
// does not switch them on.
void BulletStraight::Dispose() {
    _damageConfig = nullptr;
    if (_isWaitingUntilTrailHides) SetFlying(true);
}

// The bullet keeps its own time here, so that a shot starts no task and allocates nothing.
void BulletStraight::OnFixedUpdate() {
    if (!_damageConfig) return;
    if (_isWaitingUntilTrailHides) {
        if (Clock::Now() >= _fadeEndTime) ReturnToCache();
    } else if (Clock::Now() >= _startTime + _duration) {
        EndFlight();
    } else {
        if (_isReflectingFromScreenBounds) ReflectFromScreenBounds();
        if (_isScaleByLifetimeEnabled) {
            // With an end scale of 0.5, the view is at 0.75 of its default size halfway through.
            // Expiry is tested first, so the share stays below 1 here.
            _bulletView->SetLocalScale(engine::Lerp(1.f, _scaleAtEndOfLife, GetLifetimePercent()) * _viewDefaultScale);
        }
    }
}

void BulletStraight::OnTriggerEntered(engine::Collider& other) {
    const auto character = other.Node().Get<CharacterControllerBase>();
    if (!_damageConfig || !character || character->IsDead()) return;
    OnHit(*character);
    // The count is tested before it drops: with 2, the bullet passes two characters and ends on
    // the third.
    if (_piercingCountLeft == 0) {
        EndFlight();
    } else {
        --_piercingCountLeft;
    }
}

void BulletStraight::EndFlight() {
    if (_trailFadeDuration > 0.f) {
        _fadeEndTime = Clock::Now() + _trailFadeDuration;
        SetFlying(false);
    } else {
        ReturnToCache();
    }
}

// Only the view, collider and body are switched, so the node keeps updating and can time the fade.
void BulletStraight::SetFlying(bool flying) {
    _isWaitingUntilTrailHides = !flying;
    _bulletView->SetActive(flying);
    _collider->SetEnabled(flying);
    _rigidbody->SetEnabled(flying);
}

void BulletStraight::ReflectFromScreenBounds() {
    if (!CameraFollow::Current()) return;
    const Vector2 normal = NormalOfCrossedEdge(SkillHelper::GetScreenRect(_reflectionPadding), Node().Position2D());
    // Zero means inside the area, and a positive value means already heading back. Without this
    // test, a bullet still outside on the next step would be turned outward again. At the left
    // edge (-3, 2) becomes (3, 2), and then the product is 3.
    if (glm::dot(Velocity(), normal) >= 0.f) return;
    _rigidbody->SetVelocity(glm::reflect(Velocity(), normal));
    Node().SetUp(Velocity());
}

}  // namespace core
