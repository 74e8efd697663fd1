#pragma once

#include "skills/framework/skill_base.h"

namespace core {

/// Strengthens the hero's own skills while health is low. It looks only when the health changes.
class UniqueAttackLowHealthSkill final : public SkillBase {
public:
    void Dispose() override;

private:
    void Initialize() override;
    void OnPlayerHealthChanged(float newHealthTotal, float newHealthPercent);

    float _maxHealthPercent = 0.f;  // a fraction
    float _multiplierDelta = 0.f;
    ENGINE_FIELDS(UniqueAttackLowHealthSkill, SkillBase, _maxHealthPercent, _multiplierDelta)
};

}  // namespace core
