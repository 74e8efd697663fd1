/*
 * Registers the stat skills and puts their shared base to work: when a skill is initialized, it
 * adds its delta to one player stat, as a multiplier filed under the skill's own id.
 */
#include "skills/hero/stat_skill.h"

#include "battle/core.h"
#include "engine/core/register.h"
#include "skills/framework/player_stats_manager.h"

namespace core {

ENGINE_REGISTER(StatSkill)
ENGINE_REGISTER(HealthMaxSkill)
ENGINE_REGISTER(SpeedSkill)
ENGINE_REGISTER(AttackSkill)
ENGINE_REGISTER(DefenceSkill)
ENGINE_REGISTER(AttackCooldownSkill)
ENGINE_REGISTER(BulletSpeedSkill)
ENGINE_REGISTER(CollectedXpSkill)
ENGINE_REGISTER(ShootRangeSkill)
ENGINE_REGISTER(EffectDurationSkill)
ENGINE_REGISTER(CollectedCoinsSkill)
ENGINE_REGISTER(CollectedHealSkill)

void StatSkill::Initialize() {
    Core::Instance().PlayerStatsManager().At(_stat).AddMultiplier(_source, _multiplierDelta);
}

}  // namespace core
