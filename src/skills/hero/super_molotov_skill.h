#pragma once

#include <memory>

#include "skills/hero/molotov_skill.h"

namespace core {

class AreaDamageConfig;

/// Every volley also lights a ring of fire around the hero, which burns as long as the fires do.
class SuperMolotovSkill final : public MolotovSkill {
public:
    void Dispose() override;
    void MyFixedUpdate() override;

private:
    void OnShoot() override;
    void DeactivateSuperDamage() { _superAttackView->SetActive(false); }

    CooldownTimer _superAttackCooldown;
    std::shared_ptr<const AreaDamageConfig> _superDamageConfig;
    Ref<SceneObject> _superAttackView;

    Task<> _auraEnd;  // runs while the aura burns
    ENGINE_FIELDS(SuperMolotovSkill, MolotovSkill, _superAttackCooldown, _superDamageConfig, _superAttackView)
};

}  // namespace core
