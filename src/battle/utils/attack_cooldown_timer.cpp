#include "battle/utils/attack_cooldown_timer.h"

#include "battle/utils/follow_stat.h"

namespace core {

float CooldownScale::Rescale(float length, float multiplier) {
    // Under a multiplier of 0 the length says nothing of its base.
    if (_multiplier > 0.f) _baseLength = length / _multiplier;
    _multiplier = std::max(multiplier, 0.f);
    return _multiplier * _baseLength;
}

void AttackCooldownTimer::Initialize() {
    _subscription = FollowStat(PlayerStatType::AttackCooldown, *this);
}

void AttackActiveModeCooldownTimer::Initialize() {
    _subscription = FollowStat(PlayerStatType::AttackCooldown, *this);
}

}  // namespace core
