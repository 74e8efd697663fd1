#pragma once

#include <memory>
#include <vector>

#include "battle/utils/attack_cooldown_timer.h"
#include "battle/utils/float_multiplied_by_stat.h"
#include "frame/engine/reusable_object.h"
#include "skills/framework/skill_base.h"

namespace core {

class AreaDamageConfig;
class MovingToTarget;

/// The missile and its super form. It empties its magazine at the enemies on screen, one missile a step, and prefers
/// those that none of its missiles is chasing yet. With nobody in sight it keeps its missiles.
class HomingMissileSkill final : public SkillBase {
public:
    void Dispose() override;
    void MyFixedUpdate() override;

private:
    void Initialize() override;
    Ref<CharacterControllerBase> GetTarget();
    Task<> Shoot(Ref<CharacterControllerBase> target);
    Ref<pooling::ReusableObject> Launch(Vector3 targetPosition) const;

    AttackCooldownTimer _reloadCooldown;
    int _maxAmmo = 1;
    Ref<pooling::ReusableObject> _bullet;
    Ref<MovingToTarget> _bulletTarget;
    FloatMultipliedByStat _moveSpeed;
    FloatMultipliedByStat _rotateSpeed;
    float _maxBulletDuration = 0.f;
    // A missile leaves askew, and the more so the farther its target is.
    float _minRandRotationDistSqr = 0.f;
    float _maxRandRotationDistSqr = 0.f;
    float _minRandRotation = 0.f;
    float _maxRandRotation = 0.f;
    std::shared_ptr<const AreaDamageConfig> _damageConfig;
    bool _isSuperSkill = false;  // only chooses the explosion
    bool _startsPlayerShootAnimation = false;
    bool _startsWithReload = false;

    int _currentAmmo = 0;
    std::vector<Ref<CharacterControllerBase>> _enemiesOnScreen;
    std::vector<Ref<CharacterControllerBase>> _suitableEnemies;
    std::vector<Ref<CharacterControllerBase>> _currentTargets;
    ENGINE_FIELDS(HomingMissileSkill, SkillBase, _reloadCooldown, _maxAmmo, _bullet, _bulletTarget, _moveSpeed,
                  _rotateSpeed, _maxBulletDuration, _minRandRotationDistSqr, _maxRandRotationDistSqr, _minRandRotation,
                  _maxRandRotation, _damageConfig, _isSuperSkill, _startsPlayerShootAnimation, _startsWithReload)
};

}  // namespace core
