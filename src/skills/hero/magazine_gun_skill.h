#pragma once

#include <memory>

#include "battle/utils/attack_cooldown_timer.h"
#include "battle/utils/float_multiplied_by_stat.h"
#include "skills/framework/skill_base.h"
#include "ui/sound/sound_id.h"

namespace core {

class BulletDamageConfig;
class BulletStraight;

/// A gun that fires straight bullets from a magazine, which is refilled at a steady period whether or not it is
/// empty. It fires with no enemy in reach too. A subclass says what one shot is.
class MagazineGunSkill : public SkillBase {
public:
    void Dispose() override;
    void MyFixedUpdate() override;

protected:
    void Initialize() override;
    /// One round has been taken from the magazine.
    virtual void Shoot() = 0;

    /// To the nearest enemy in reach, or else where the owner looks.
    Vector3 FindShotDirection() const;
    void LaunchBullet(Vector3 from, Vector3 direction) const;
    void PlayShotSound() const;
    /// Lets the owner turn and act the shot out.
    void ActOutShot(Vector3 direction) const;

    sound::SoundId _shootSoundId = sound::SoundId::None;

private:
    AttackCooldownTimer _reloadCooldown;
    int _maxAmmo = 1;
    CooldownTimer _shotCooldown;
    FloatMultipliedByStat _shootRadius;
    Ref<BulletStraight> _bullet;
    FloatMultipliedByStat _bulletSpeed;
    float _bulletDuration = 1.f;
    std::shared_ptr<const BulletDamageConfig> _damageConfig;
    bool _isReflectingFromScreenBounds = false;
    int _currentAmmo = 0;
    ENGINE_FIELDS(MagazineGunSkill, SkillBase, _reloadCooldown, _maxAmmo, _shotCooldown, _shootRadius, _shootSoundId,
                  _bullet, _bulletSpeed, _bulletDuration, _damageConfig, _isReflectingFromScreenBounds)
};

}  // namespace core
