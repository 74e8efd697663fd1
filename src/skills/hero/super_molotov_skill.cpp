/*
 * Adds a burning aura to the base molotov. A volley lights it and starts a timer as long as the
 * ground burns, and the fixed update deals area damage while that timer runs.
 */
#include "skills/hero/super_molotov_skill.h"

#include "engine/core/register.h"
#include "skills/framework/bullet_damage_config.h"
#include "skills/framework/skill_helper.h"
#include "ui/sound/sound_manager.h"

namespace core {

ENGINE_REGISTER(SuperMolotovSkill)

void SuperMolotovSkill::Dispose() {
    MolotovSkill::Dispose();
    _auraEnd.Stop();
}

void SuperMolotovSkill::MyFixedUpdate() {
    MolotovSkill::MyFixedUpdate();
    if (!_auraEnd.IsRunning() || !_superAttackCooldown.TryAction()) return;
    SkillHelper::DoAreaDamageCalculated(Node().Position(), *_superDamageConfig, IsUniqueSkill());
    sound::SoundManager::Instance().Play(sound::SoundId::SuperMolotov);
}

void SuperMolotovSkill::OnShoot() {
    _superAttackView->SetActive(true);
    // A volley may come while the aura still burns. Without this stop, the older timer would put
    // the new aura out early.
    _auraEnd.Stop();
    _auraEnd = engine::CallAfter(_ground.Duration(), {this, &SuperMolotovSkill::DeactivateSuperDamage});
}

}  // namespace core
