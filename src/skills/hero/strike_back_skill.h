/*
 * Has no fixed update or cooldown of its own and acts only from the hero's hit callback.
 */
#pragma once

#include <memory>

#include "characters/base/character_controller_base.h"
#include "skills/framework/skill_base.h"

namespace core {

class BulletDamageConfig;
class ReusableFxTimed;

/// Hurts every enemy that hits the hero in melee.
class StrikeBackSkill final : public SkillBase {
public:
    void Dispose() override;

private:
    void Initialize() override;
    // Ignores the amount, so the answer comes from _damageConfig however hard the hero was hit.
    void OnPlayerHit(CharacterControllerBase::DamageType damageType, Ref<CharacterControllerBase> damageDealer,
                     float damage);

    std::shared_ptr<const BulletDamageConfig> _damageConfig;
    Ref<ReusableFxTimed> _hitFx;
    ENGINE_FIELDS(StrikeBackSkill, SkillBase, _damageConfig, _hitFx)
};

}  // namespace core
