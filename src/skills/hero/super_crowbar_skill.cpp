/*
 * Attacks in two steps: the fixed update asks the owner to strike, and the damage follows when the
 * owner calls Hit. _isAttack marks the wait between the two and holds back a second request.
 */
#include "skills/hero/super_crowbar_skill.h"

#include "characters/base/character_controller_base.h"
#include "characters/base/skill_owner.h"
#include "engine/animation/clip_player.h"
#include "engine/core/register.h"
#include "skills/framework/bullet_damage_config.h"
#include "skills/framework/skill_helper.h"
#include "ui/sound/sound_manager.h"

namespace core {

ENGINE_REGISTER(SuperCrowbarSkill)

void SuperCrowbarSkill::Initialize() {
    _hitCooldown.Initialize();
    _hitView->Node().SetActive(false);
}

void SuperCrowbarSkill::Dispose() {
    _hitCooldown.Dispose();
    _isAttack = false;
}

void SuperCrowbarSkill::MyFixedUpdate() {
    // Only looks at the cooldown. It is started in Hit, so the time the owner takes to strike is
    // not part of it.
    if (_isAttack || !_hitCooldown.IsCool()) return;
    const auto attacker = Owner().As<IFireAttack>();
    if (!attacker) return;
    // Raised before the call, so that even a callback made from inside FireAttack is accepted.
    _isAttack = true;
    attacker->FireAttack(Node().Position(), {this, &SuperCrowbarSkill::Hit});
}

void SuperCrowbarSkill::Hit() {
    // A callback that comes after Dispose, or a second one for the same strike, finds the flag
    // down and does nothing.
    if (!std::exchange(_isAttack, false)) return;
    _hitCooldown.OnAction();
    // Switched on afresh, so that its particles burst again.
    _hitView->Node().SetActive(false);
    _hitView->Node().SetActive(true);
    _hitView->Play();
    SkillHelper::DoAreaDamageCalculated(Node().Position(), *_damageConfig, IsUniqueSkill());
    sound::SoundManager::Instance().Play(sound::SoundId::SuperCrowbar);
}

}  // namespace core
