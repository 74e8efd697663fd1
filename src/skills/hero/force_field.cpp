/*
 * Deals area damage around the skill's node each time the melee timer fires, then passes the total
 * dealt to OnPulse. The plain field adds a sound on its own timer, while the super field uses the
 * total to heal its owner.
 */
#include "skills/hero/force_field.h"

#include "battle/core.h"
#include "characters/base/character_controller_base.h"
#include "engine/core/register.h"
#include "skills/framework/player_stats_manager.h"
#include "skills/framework/skill_helper.h"
#include "ui/sound/sound_manager.h"

namespace core {

ENGINE_REGISTER(ForceFieldBase)
ENGINE_REGISTER(ForceField)
ENGINE_REGISTER(SuperForceField)

void ForceFieldBase::MyFixedUpdate() {
    if (!_meleeCooldown.TryAction()) return;
    // Worked out anew for each pulse, so changed player stats count from the next one.
    const float damage = Core::Instance().PlayerStatsManager().CalculatePlayerSkillDamage(_damage, IsUniqueSkill());
    OnPulse(SkillHelper::DoAreaDamage(Node().Position(), _radius, damage, 0.f, false, 0.f, 0.f));
}

void ForceField::MyFixedUpdate() {
    if (_soundCooldown.TryAction()) sound::SoundManager::Instance().Play(sound::SoundId::ForceField);
    ForceFieldBase::MyFixedUpdate();
}

void SuperForceField::OnPulse(float dealt) {
    // With 40 dealt and 25 percent, the owner gets 10 health.
    Owner()->Heal(dealt * _healPercent / 100.f);
    sound::SoundManager::Instance().Play(sound::SoundId::SuperForceField);
}

}  // namespace core
