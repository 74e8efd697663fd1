#pragma once

#include "battle/utils/cooldown_timer.h"
#include "skills/framework/skill_base.h"

namespace core {

/// Heals its owner at once, and then at a steady interval.
class RegenerationSkill final : public SkillBase {
public:
    void MyFixedUpdate() override;

private:
    CooldownTimer _cooldown;
    float _hpPercentAmount = 0.f;  // a fraction of the maximum health
    ENGINE_FIELDS(RegenerationSkill, SkillBase, _cooldown, _hpPercentAmount)
};

}  // namespace core
