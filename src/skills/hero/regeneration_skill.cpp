/*
 * Heals a share of the owner's maximum health whenever the timer allows: 0.05 of 200 gives 10.
 */
#include "skills/hero/regeneration_skill.h"

#include "characters/base/character_controller_base.h"
#include "engine/core/register.h"

namespace core {

ENGINE_REGISTER(RegenerationSkill)

void RegenerationSkill::MyFixedUpdate() {
    if (_cooldown.TryAction()) Owner()->Heal(Owner()->HealthMax() * _hpPercentAmount);
}

}  // namespace core
