/*
 * Keeps hero stats as a base value times the sum of what skills add. Each change of a delta
 * recomputes the cached value through the virtual `UpdateValue`, so reading a stat costs no
 * summing.
 */
#include "skills/framework/player_stat.h"

#include "battle/core.h"
#include "battle/core_constants.h"
#include "frame/events/common_events.h"

namespace core {

// Deltas add up instead of compounding: 0.2 and 0.3 give 1.5, not 1.56.
float PlayerStatBase::GetMultiplier() const {
    float sum = 0.f;
    for (const auto& [source, delta] : _multiplierDeltas) sum += delta;
    return 1.f + sum;
}

void PlayerStatBase::AddMultiplier(SkillId sourceId, float multiplierDelta) {
    _multiplierDeltas[sourceId] = multiplierDelta;
    UpdateValue();
}

void PlayerStatBase::RemoveMultiplier(SkillId sourceId) {
    if (_multiplierDeltas.erase(sourceId) > 0) UpdateValue();
}

// The old value is saved before the base call, which overwrites `_value`.
void PlayerStatFloat::AddMultiplier(SkillId sourceId, float multiplierDelta) {
    const float oldValue = _value;
    PlayerStatBase::AddMultiplier(sourceId, multiplierDelta);
    events::GlobalEventManager::Publish(events::PlayerStatFloatChangedCoreEvent{StatType(), oldValue, _value});
}

// The base constructor stores the bare base value, so the level's speed constant is applied here.
// The level must therefore exist before this stat is built.
PlayerStatSpeed::PlayerStatSpeed(PlayerStatType type, float baseValue) : PlayerStatFloat(type, baseValue) {
    UpdateValue();
}

void PlayerStatSpeed::UpdateValue() {
    _value = BaseValue() * GetMultiplier() * Core::Instance().Constants().PlayerSpeedBase;
}

}  // namespace core
