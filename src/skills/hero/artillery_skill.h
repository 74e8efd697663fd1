#pragma once

#include <memory>

#include "battle/utils/attack_cooldown_timer.h"
#include "skills/framework/skill_base.h"

namespace core {

class AreaDamageConfig;
class ReusableFxTimed;

/// Calls a volley of shells down on points spread over the screen.
class ArtillerySkill : public SkillBase {
public:
    /// One for each cell of the grid that spreads them.
    static constexpr int MaxShotsCount = 8;

    int ShotsCount() const { return _shotsCount; }

    void Dispose() override { _shotCooldown.Dispose(); }
    void MyFixedUpdate() override;

protected:
    void Initialize() override { _shotCooldown.Initialize(); }
    /// One shell, from its turn in the volley to its blast.
    virtual Task<> Shoot(Vector2 target, float delay);

private:
    int _shotsCount = 0;
    AttackCooldownTimer _shotCooldown;
    float _volleyDuration = 0.f;
    Ref<ReusableFxTimed> _bullet;
    float _bulletDuration = 0.f;  // of a shell's fall
    std::shared_ptr<const AreaDamageConfig> _damageConfig;
    ENGINE_FIELDS(ArtillerySkill, SkillBase, _shotsCount, _shotCooldown, _volleyDuration, _bullet, _bulletDuration,
                  _damageConfig)
};

}  // namespace core
