#pragma once

#include <memory>
#include <optional>

#include "battle/utils/aiming_helper.h"
#include "battle/utils/cooldown_timer.h"
#include "skills/framework/skill_base.h"
#include "skills/framework/skill_helper.h"
#include "ui/sound/sound_id.h"

namespace core {

class TurningTurretController;
class TurretPistolBullet;

/// A turret's gun. It plans each shot so that the tower's turn and the bullet's flight end where the enemy will be, and
/// leaves alone those whom the bullets in the air will kill.
class TurretPistolSkill final : public SkillBase {
public:
    void MyUpdate() override;

    void RemoveEstimation(int enemy, float damage);
    /// Bookings are whole thousandths, so that giving them back leaves no rest.
    static int ApproximateDamage(float damage) { return engine::CeilToInt(damage * 1000.f); }

private:
    struct Candidate {
        Ref<CharacterControllerBase> Enemy;
        AimingHelper Aim;
        float BulletOffset = 0.f;
    };

    struct Booking {
        int EnemyId = 0;
        int Damage = 0;
    };

    void Initialize() override;

    void SetTarget(Ref<CharacterControllerBase> target);
    bool IsTargetValid() const;
    void SelectTarget();
    /// Makes the enemy the best candidate, if it can be hit and no later than the best so far.
    void Consider(const Ref<CharacterControllerBase>& enemy, std::optional<Candidate>& best) const;
    /// The seconds until the gun can fire at that angle.
    float TimeToReady(float radians) const;
    bool IsDyingAlready(const CharacterControllerBase& enemy) const;
    void Plan(const Candidate& candidate);
    void Shoot();
    void AddEstimation(int enemy, float damage);

    float _range = 15.f;
    float _bulletSpeed = 15.f;
    float _additionalAimingTime = 1.f;  // for half a turn
    CooldownTimer _shootingCooldown{0.222f};
    sound::SoundId _shootSoundId = sound::SoundId::None;
    Ref<TurretPistolBullet> _bullet;
    float _bulletDuration = 5.f;
    std::shared_ptr<const BulletDamageConfig> _damageConfig;
    bool _isReflectingFromScreenBounds = false;

    CharacterList _characters;
    std::vector<Booking> _estimatedDamage;
    Ref<TurningTurretController> _turret;
    Ref<CharacterControllerBase> _target, _previous;
    int _targetId = 0, _previousId = 0;

    // The planned shot. The angles are radians, and the times are moments of game time.
    Vector2 _hitPoint{0.f};
    float _startAngle = 0.f, _targetAngle = 0.f;
    float _rotationTime = 0.f, _shootTime = 0.f, _timeToHit = 0.f;
    float _bulletOffset = 0.f;

    ENGINE_FIELDS(TurretPistolSkill, SkillBase, _range, _bulletSpeed, _additionalAimingTime, _shootingCooldown,
                  _shootSoundId, _bullet, _bulletDuration, _damageConfig, _isReflectingFromScreenBounds)
};

}  // namespace core
