/*
 * Applies a bullet's hit to the one enemy struck, with its velocity as the push direction and its
 * lifetime percentage passed on to the damage calculation.
 */
#include "skills/hero/bullet_individual_damage.h"

#include "characters/base/fx/reusable_fx_base.h"
#include "engine/core/register.h"
#include "skills/framework/skill_helper.h"

namespace core {

ENGINE_REGISTER(BulletIndividualDamage)

void BulletIndividualDamage::OnHit(CharacterControllerBase& enemy) {
    if (_hitFx) SkillHelper::ShowFx(Node().Position(), _hitFx)->Node().SetRotation(Node().Rotation());
    SkillHelper::DoIndividualDamage(enemy, Velocity(), DamageConfig(), IsUniqueSkill(), GetLifetimePercent());
}

}  // namespace core
