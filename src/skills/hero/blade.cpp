/*
 * Turns trigger contacts into damage on living characters, using the config that its owner must
 * hand over through Initialize before the first contact.
 */
#include "skills/hero/blade.h"

#include "battle/core.h"
#include "characters/base/fx/reusable_fx_base.h"
#include "characters/hero/player_controller.h"
#include "engine/core/register.h"
#include "engine/physics/collider.h"
#include "skills/framework/skill_helper.h"

namespace core {

ENGINE_REGISTER(Blade)

void Blade::Initialize(std::shared_ptr<const BulletDamageConfig> damageConfig, bool isUniqueSkill) {
    _damageConfig = std::move(damageConfig);
    _isUniqueSkill = isUniqueSkill;
}

void Blade::OnTriggerEntered(engine::Collider& other) {
    const auto character = other.Node().Get<CharacterControllerBase>();
    if (!character || character->IsDead()) return;
    const Vector3 position = character->Position();
    // The push points from the hero to the victim, whatever way the blade moves: a hero at (3, 2)
    // and a victim at (5, 2) give (2, 0).
    const Vector3 push = _pushesAwayFromHero ? position - Core::Instance().Player()->Position() : Vector3(0.f);
    if (_hitFx) SkillHelper::ShowFx(position, _hitFx)->Node().SetRotation(Node().Rotation());
    SkillHelper::DoIndividualDamage(*character, engine::ToVector2(push), *_damageConfig, _isUniqueSkill);
}

}  // namespace core
