#pragma once

#include "engine/core/ordered_map.h"
#include "skills/framework/skill_id.h"

namespace core {

enum class PlayerStatType : int {
    HealthMax,
    Attack,
    Defence,
    Speed,
    AttackCooldown,
    BulletSpeed,
    CollectedXp,
    ShootRange,
    EffectDuration,
    CollectedCoins,
    CollectedHeal,
    UniqueSkillAttack
};
ENGINE_ENUM(PlayerStatType, HealthMax, Attack, Defence, Speed, AttackCooldown, BulletSpeed, CollectedXp, ShootRange,
            EffectDuration, CollectedCoins, CollectedHeal, UniqueSkillAttack)

/// A number of the hero that skills multiply. Each skill contributes one delta, so that a skill's new level replaces
/// its old one while different skills add up.
class PlayerStatBase {
public:
    virtual ~PlayerStatBase() = default;

    PlayerStatType StatType() const { return _type; }
    /// 1 plus all the deltas.
    float GetMultiplier() const;
    virtual void AddMultiplier(SkillId sourceId, float multiplierDelta);
    /// Unlike adding, this tells nobody.
    void RemoveMultiplier(SkillId sourceId);

protected:
    explicit PlayerStatBase(PlayerStatType type) : _type(type) {}
    virtual void UpdateValue() = 0;

private:
    engine::OrderedMap<SkillId, float> _multiplierDeltas;
    PlayerStatType _type;
};

class PlayerStatFloat : public PlayerStatBase {
public:
    PlayerStatFloat(PlayerStatType type, float baseValue)
        : PlayerStatBase(type), _value(baseValue), _baseValue(baseValue) {}

    float BaseValue() const { return _baseValue; }
    float Value() const { return _value; }
    /// Publishes `PlayerStatFloatChangedCoreEvent`, also when the value stays the same.
    void AddMultiplier(SkillId sourceId, float multiplierDelta) final;

protected:
    void UpdateValue() override { _value = _baseValue * GetMultiplier(); }

    float _value;

private:
    float _baseValue;
};

/// The hero's speed, in the units of the running level.
class PlayerStatSpeed final : public PlayerStatFloat {
public:
    PlayerStatSpeed(PlayerStatType type, float baseValue);

private:
    void UpdateValue() override;
};

}  // namespace core
