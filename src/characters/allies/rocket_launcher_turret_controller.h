#pragma once

#include "characters/allies/turret_controller.h"
#include "characters/base/skill_owner.h"

namespace core {

/// A turret that launches missiles from fixed tubes, and shows whether enemies are near.
class RocketLauncherTurretController final : public TurretController, public IMultipleShootPositions {
public:
    bool AttackState() const { return _attackState; }
    /// Shown only while the turret is on.
    void SetAttackState(bool value);
    void PlayShootAnimation();

    int GetShootPositionsCount(SkillId skillId) const override;
    Ref<SceneObject> GetShootPosition(SkillId skillId, int index) const override;

    void OnEnabled() override;

private:
    Task<> InitializeInternal(EnemySpawnData spawnData) override;
    void OnActivation() override;
    void OnDeactivation() override;

    void ResetSkeleton();
    const std::string& LoopAnimation() const { return _attackState ? _turretAttackAnimation : _turretIdleAnimation; }

    std::vector<Ref<SceneObject>> _bulletPivots;
    std::string _turretAttackAnimation = "Attack";

    bool _attackState = false;

    ENGINE_FIELDS(RocketLauncherTurretController, TurretController, _bulletPivots, _turretAttackAnimation)
};

}  // namespace core
