#pragma once

#include "battle/utils/cooldown_timer.h"

// These timers follow the hero's attack-cooldown stat between `Initialize` and `Dispose`, and must not be moved in
// that time. They hear only of changes: until the first one the multiplier is 1.
namespace core {

/// A multiplier on a length that can be changed again and again, also through 0.
class CooldownScale final {
public:
    /// What `length`, which carries the present multiplier, comes to under the new one.
    float Rescale(float length, float multiplier);

private:
    float _multiplier = 1.f;
    float _baseLength = 0.f;
};

class AttackCooldownTimer final : public CooldownTimer {
public:
    using CooldownTimer::CooldownTimer;

    void Initialize();
    void Dispose() { _subscription.Release(); }
    void SetMultiplier(float value) { SetCooldown(_scale.Rescale(Cooldown(), value)); }

private:
    CooldownScale _scale;
    Guard _subscription;
    ENGINE_FIELDS(AttackCooldownTimer, CooldownTimer)
};

/// Only the inactive phase is scaled.
class AttackActiveModeCooldownTimer final : public ActiveModeCooldownTimer {
public:
    void Initialize();
    void Dispose() { _subscription.Release(); }
    void SetMultiplier(float value) { SetInactiveDuration(_scale.Rescale(InactiveDuration(), value)); }

private:
    CooldownScale _scale;
    Guard _subscription;
    ENGINE_FIELDS(AttackActiveModeCooldownTimer, ActiveModeCooldownTimer)
};

}  // namespace core
