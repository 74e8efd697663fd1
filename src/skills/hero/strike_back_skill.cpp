/*
 * Listens for hits on the hero and answers a melee hit with damage to whoever dealt it. The
 * listener is added on Initialize and taken off on Dispose, and both do nothing when the owner is
 * not a PlayerController.
 */
#include "skills/hero/strike_back_skill.h"

#include "characters/base/fx/reusable_fx_base.h"
#include "characters/hero/player_controller.h"
#include "engine/core/register.h"
#include "skills/framework/bullet_damage_config.h"
#include "skills/framework/skill_helper.h"

namespace core {

ENGINE_REGISTER(StrikeBackSkill)

void StrikeBackSkill::Initialize() {
    if (const auto hero = Owner().As<PlayerController>()) hero->AddOnHitListener({this, &StrikeBackSkill::OnPlayerHit});
}

void StrikeBackSkill::Dispose() {
    if (const auto hero = Owner().As<PlayerController>()) hero->RemoveOnHitListener(this);
}

void StrikeBackSkill::OnPlayerHit(CharacterControllerBase::DamageType damageType,
                                  Ref<CharacterControllerBase> damageDealer, float /*damage*/) {
    if (damageType != CharacterControllerBase::DamageType::Melee || !damageDealer) return;
    // Read before the damage is dealt, so the effect appears where the dealer stood, whatever the
    // blow does to it.
    const Vector3 position = damageDealer->Position();
    SkillHelper::DoIndividualDamage(*damageDealer, engine::ToVector2(position - Node().Position()), *_damageConfig,
                                    false);
    SkillHelper::ShowFx(position, _hitFx);
}

}  // namespace core
