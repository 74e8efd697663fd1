#pragma once

#include <limits>

#include "frame/prelude.h"

// The timers count game time, so they stand still in a pause, and none of them ticks by itself.
namespace core {

/// The time of an action that never happened: whatever is measured from it is long over.
inline constexpr float LongAgo = std::numeric_limits<float>::lowest();

/// Cool once more than its length has passed since the last action. A new one is cool.
class CooldownTimer {
public:
    CooldownTimer() = default;
    explicit CooldownTimer(float cooldown) : _cooldown(cooldown) {}

    float Cooldown() const { return _cooldown; }
    void SetCooldown(float cooldown) { _cooldown = cooldown; }
    bool IsCool() const { return _cooldown < Elapsed(); }
    /// The time left.
    float Estimation() const { return IsCool() ? 0.f : _cooldown - Elapsed(); }

    void OnAction() { _lastActionTime = Clock::Now(); }
    /// Starts the cooldown if the timer is cool.
    bool TryAction();
    /// Makes the timer cool.
    void Reset() { _lastActionTime = Clock::Now() - 2.f * _cooldown; }

private:
    float Elapsed() const { return Clock::Now() - _lastActionTime; }

    float _cooldown = 0.f;
    float _lastActionTime = LongAgo;
    ENGINE_RECORD(CooldownTimer, _cooldown)
};

/// A cooldown that draws a new length after every action.
class RandomCooldownTimer final {
public:
    RandomCooldownTimer() = default;
    RandomCooldownTimer(float cooldownMin, float cooldownMax)
        : _cooldownMin(cooldownMin), _cooldownMax(cooldownMax), _lastActionTime(LongAgo) {}

    void Initialize() { OnAction(); }
    void OnAction();
    /// Draws a new length.
    void SetCurrentCooldown();
    void SetCooldown(float cooldownMin, float cooldownMax);

    bool IsCool() const { return _currentCooldown < Clock::Now() - _lastActionTime; }
    float CooldownMin() const { return _cooldownMin; }
    float CooldownMax() const { return _cooldownMax; }

private:
    float _cooldownMin = 0.f;
    float _cooldownMax = 0.f;
    float _lastActionTime = 0.f;
    float _currentCooldown = 0.f;
    ENGINE_RECORD(RandomCooldownTimer, _cooldownMin, _cooldownMax)
};

/// Two phases that take turns. A new one turns active at its first tick.
class ActiveModeCooldownTimer {
public:
    float ActiveDuration() const { return _activeDuration; }
    float InactiveDuration() const { return _inactiveDuration; }
    void SetActiveDuration(float seconds) { _activeDuration = seconds; }
    void SetInactiveDuration(float seconds) { _inactiveDuration = seconds; }
    /// Also makes the next tick switch.
    void SetCallbacks(Callback<> onActive, Callback<> onInactive);
    void FixedUpdate();

private:
    float _activeDuration = 0.f;
    float _inactiveDuration = 0.f;
    Callback<> _onActive;
    Callback<> _onInactive;
    float _lastActionTime = LongAgo;
    bool _active = false;
    ENGINE_RECORD(ActiveModeCooldownTimer, _activeDuration, _inactiveDuration)
};

/// Runs an action when it is made, and then once a period as long as it is polled. Missed runs are not made up.
class TimerExecuter final {
public:
    TimerExecuter() = default;
    TimerExecuter(Callback<> action, float timer);

    void OnUpdate();
    /// Restarts the period.
    void SetCooldown() { _checkTime = Clock::Now() + _timer; }
    /// Makes the next poll run the action.
    void Reset() { _checkTime = Clock::Now(); }

private:
    Callback<> _action;
    float _timer = 0.f;
    float _checkTime = 0.f;
};

}  // namespace core
