#pragma once

#include <memory>
#include <vector>

#include "engine/physics/contact_listener.h"
#include "frame/engine/reusable_object.h"
#include "frame/prelude.h"
#include "skills/framework/skill_id.h"

namespace engine {
class Body;
class TrailRenderer;
}  // namespace engine

namespace core {

class BulletDamageConfig;
class CharacterControllerBase;

/// A pooled projectile that flies straight along its +y, may bounce off the screen's edges and pierce enemies, and
/// returns to its pool once its trails have faded. A subclass says what a hit does.
class BulletStraight : public pooling::ReusableObject, public engine::IContactListener {
public:
    /// Launches the bullet from where it was placed.
    void Play(Vector3 direction, float maxDuration, float speed, std::shared_ptr<const BulletDamageConfig> damageConfig,
              core::SkillId skillId, int skillLevel, bool isUniqueSkill, bool isReflectingFromScreenBounds);
    /// The share of the lifetime that has passed; not clamped.
    float GetLifetimePercent() const { return (Clock::Now() - _startTime) / _duration; }

    core::SkillId SkillId() const { return _skillId; }
    int SkillLevel() const { return _skillLevel; }
    bool IsUniqueSkill() const { return _isUniqueSkill; }
    int PiercingCountLeft() const { return _piercingCountLeft; }
    Vector2 Velocity() const;

    void Dispose() override;
    void OnFixedUpdate() override;
    void OnTriggerEntered(engine::Collider& other) override;

protected:
    virtual void OnPlay() {}
    /// A living character was hit.
    virtual void OnHit(CharacterControllerBase& /*enemy*/) {}
    const BulletDamageConfig& DamageConfig() const { return *_damageConfig; }

private:
    void EndFlight();
    void SetFlying(bool flying);
    void ReflectFromScreenBounds();

    Ref<engine::Body> _rigidbody;
    std::vector<Ref<engine::TrailRenderer>> _trails;
    float _reflectionPadding = 0.7f;
    Ref<SceneObject> _bulletView;
    float _trailFadeDuration = 0.f;
    Ref<engine::Collider> _collider;
    bool _isScaleByLifetimeEnabled = false;
    float _scaleAtEndOfLife = 1.f;

    std::shared_ptr<const BulletDamageConfig> _damageConfig;
    core::SkillId _skillId{};
    int _skillLevel = 0;
    bool _isUniqueSkill = false;
    int _piercingCountLeft = 0;
    bool _isReflectingFromScreenBounds = false;
    bool _isWaitingUntilTrailHides = false;
    float _startTime = 0.f;
    float _duration = 0.f;
    float _fadeEndTime = 0.f;
    Vector3 _viewDefaultScale{1.f};
    bool _isJustInstantiated = true;
    ENGINE_FIELDS(BulletStraight, pooling::ReusableObject, _rigidbody, _trails, _reflectionPadding, _bulletView,
                  _trailFadeDuration, _collider, _isScaleByLifetimeEnabled, _scaleAtEndOfLife)
};

}  // namespace core
