/*
 * Holds back actions until enough time has passed on the clock. The random timer draws a new wait
 * after each action, the two-phase timer switches between active and inactive and calls back on
 * each switch, and the executer repeats an action.
 */
#include "battle/utils/cooldown_timer.h"

#include "engine/core/global_random.h"

namespace core {

bool CooldownTimer::TryAction() {
    if (!IsCool()) return false;
    OnAction();
    return true;
}

void RandomCooldownTimer::OnAction() {
    _lastActionTime = Clock::Now();
    SetCurrentCooldown();
}

void RandomCooldownTimer::SetCurrentCooldown() {
    _currentCooldown = engine::GlobalRandom::Range(_cooldownMin, _cooldownMax);
}

void RandomCooldownTimer::SetCooldown(float cooldownMin, float cooldownMax) {
    _cooldownMin = cooldownMin;
    _cooldownMax = cooldownMax;
    SetCurrentCooldown();
}

void ActiveModeCooldownTimer::SetCallbacks(Callback<> onActive, Callback<> onInactive) {
    _onActive = std::move(onActive);
    _onInactive = std::move(onInactive);
    _lastActionTime = LongAgo;
}

void ActiveModeCooldownTimer::FixedUpdate() {
    // The phase must be exceeded, not just reached, before it switches.
    if (Clock::Now() - _lastActionTime <= (_active ? _activeDuration : _inactiveDuration)) return;
    // Phase and start time change before the callback, which therefore already sees the new phase.
    _active = !_active;
    _lastActionTime = Clock::Now();
    (_active ? _onActive : _onInactive)();
}

// The action runs once during construction, before the first wait.
TimerExecuter::TimerExecuter(Callback<> action, float timer) : _action(std::move(action)), _timer(timer) {
    _action();
    SetCooldown();
}

void TimerExecuter::OnUpdate() {
    if (Clock::Now() < _checkTime) return;
    SetCooldown();
    _action();
}

}  // namespace core
