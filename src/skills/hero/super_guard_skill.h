#pragma once

#include "skills/hero/guard_skill.h"

namespace core {

/// A guard that, while its ring is out, launches one saw after another straight outwards.
class SuperGuardSkill final : public GuardSkill {
public:
    void Dispose() override;
    void MyFixedUpdate() override;

private:
    void OnActive() override;
    void OnInactive() override;
    /// Any one that is not flying, or none.
    Ref<GuardBullet> PickBullet() const;

    CooldownTimer _superAttackCooldown;
    float _superBulletSpeed = 0.f;
    float _superBulletDuration = 0.f;

    bool _isActive = false;
    ENGINE_FIELDS(SuperGuardSkill, GuardSkill, _superAttackCooldown, _superBulletSpeed, _superBulletDuration)
};

}  // namespace core
