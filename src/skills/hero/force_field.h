#pragma once

#include "battle/utils/cooldown_timer.h"
#include "skills/framework/skill_base.h"

namespace core {

/// Hurts every enemy around the hero at a steady interval.
class ForceFieldBase : public SkillBase {
public:
    void MyFixedUpdate() override;

protected:
    /// After every pulse, with the health that it took from all the enemies together.
    virtual void OnPulse(float /*dealt*/) {}

private:
    float _damage = 0.f;
    CooldownTimer _meleeCooldown;
    float _radius = 0.f;
    ENGINE_FIELDS(ForceFieldBase, SkillBase, _damage, _meleeCooldown, _radius)
};

/// The plain field, which hums.
class ForceField final : public ForceFieldBase {
public:
    void MyFixedUpdate() override;

private:
    CooldownTimer _soundCooldown;
    ENGINE_FIELDS(ForceField, ForceFieldBase, _soundCooldown)
};

/// A field that heals its owner by a share of the damage it deals.
class SuperForceField final : public ForceFieldBase {
    void OnPulse(float dealt) override;

    float _healPercent = 0.f;
    ENGINE_FIELDS(SuperForceField, ForceFieldBase, _healPercent)
};

}  // namespace core
