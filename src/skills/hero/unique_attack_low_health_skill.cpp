/*
 * Turns a multiplier on the unique-skill attack stat on or off as the hero's health changes. If
 * the owner is not a PlayerController, no listener is added and the skill does nothing.
 */
#include "skills/hero/unique_attack_low_health_skill.h"

#include "battle/core.h"
#include "characters/hero/player_controller.h"
#include "engine/core/register.h"
#include "skills/framework/player_stats_manager.h"

namespace core {

ENGINE_REGISTER(UniqueAttackLowHealthSkill)

void UniqueAttackLowHealthSkill::Initialize() {
    if (const auto hero = Owner().As<PlayerController>()) {
        hero->AddOnHealthChangedListener({this, &UniqueAttackLowHealthSkill::OnPlayerHealthChanged});
    }
}

void UniqueAttackLowHealthSkill::Dispose() {
    if (const auto hero = Owner().As<PlayerController>()) hero->RemoveOnHealthChangedListener(this);
}

void UniqueAttackLowHealthSkill::OnPlayerHealthChanged(float /*newHealthTotal*/, float newHealthPercent) {
    PlayerStatFloat& stat = Core::Instance().PlayerStatsManager().UniqueSkillAttack();
    // Strictly below: with a limit of 0.3, health at 0.3 takes the bonus away and 0.29 grants it.
    if (newHealthPercent < _maxHealthPercent) {
        // Runs at every change while health is low, so it counts on the same id replacing its
        // entry and not stacking.
        stat.AddMultiplier(SkillId::UniqueAttackLowHealth, _multiplierDelta);
    } else {
        stat.RemoveMultiplier(SkillId::UniqueAttackLowHealth);
    }
}

}  // namespace core
