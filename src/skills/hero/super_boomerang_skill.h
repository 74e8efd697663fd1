/*
 * Pairs a skill that releases blades with the pooled bullet that flies them. The skill's tuning
 * fields travel to the bullet as one Spiral in Play, after which the bullet follows its path
 * without asking the skill again.
 */
#pragma once

#include <memory>

#include "battle/utils/attack_cooldown_timer.h"
#include "frame/engine/reusable_object.h"
#include "skills/framework/skill_base.h"

namespace core {

class Blade;
class BulletDamageConfig;

/// A blade that spirals outwards around the spot where it was released.
class SuperBoomerangBullet final : public pooling::ReusableObject {
public:
    /// Angles are in degrees from +x, and speeds are per second.
    struct Spiral {
        // The skill fills these by position, so a change of order here must be matched there.
        float StartRadius = 0.f;
        float StartAngle = 0.f;
        float AngularSpeed = 0.f;
        float RadialSpeed = 0.f;
        // Turns the blade about itself, while AngularSpeed carries it round the centre.
        float RotationSpeed = 0.f;
        float Duration = 0.f;
    };

    void Play(const Spiral& spiral, std::shared_ptr<const BulletDamageConfig> damageConfig, bool isUniqueSkill);
    void OnUpdate() override { UpdatePosition(); }

private:
    void UpdatePosition();

    Ref<Blade> _blade;

    // The state of one flight, which Play overwrites whenever the pooled bullet is used again.
    Spiral _spiral;
    Vector2 _center{0.f};
    float _timeStart = 0.f;
    ENGINE_FIELDS(SuperBoomerangBullet, pooling::ReusableObject, _blade)
};

/// Releases rings of spiralling blades.
class SuperBoomerangSkill final : public SkillBase {
public:
    void Dispose() override { _shotCooldown.Dispose(); }
    void MyFixedUpdate() override;

private:
    void Initialize() override { _shotCooldown.Initialize(); }

    AttackCooldownTimer _shotCooldown;
    int _bulletsCount = 1;
    Ref<SuperBoomerangBullet> _bullet;
    float _rotationSpeed = 0.f;
    std::shared_ptr<const BulletDamageConfig> _damageConfig;
    float _startRadius = 0.f;
    float _angularSpeed = 0.f;
    float _radialSpeed = 0.f;
    float _duration = 0.f;
    ENGINE_FIELDS(SuperBoomerangSkill, SkillBase, _shotCooldown, _bulletsCount, _bullet, _rotationSpeed, _damageConfig,
                  _startRadius, _angularSpeed, _radialSpeed, _duration)
};

}  // namespace core
