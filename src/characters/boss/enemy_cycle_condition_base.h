#pragma once

#include "engine/core/fields.h"

namespace core {

class EnemyControllerBase;

/// Something that must hold for an action of a boss's cycle to be performed.
class EnemyCycleConditionBase {
public:
    enum class Operator : int { Equals, NotEquals, Greater, GreaterOrEquals, Less, LessOrEquals };
    ENGINE_NESTED_ENUM(Operator, Equals, NotEquals, Greater, GreaterOrEquals, Less, LessOrEquals)

    virtual ~EnemyCycleConditionBase() = default;
    virtual bool Check(EnemyControllerBase& root) const = 0;

protected:
    /// Equality is approximate.
    bool Compare(float measured, float configured) const;

private:
    Operator _operator = Operator::GreaterOrEquals;
    ENGINE_RECORD(EnemyCycleConditionBase, _operator)
};

class DistanceToTargetCycleCondition final : public EnemyCycleConditionBase {
public:
    bool Check(EnemyControllerBase& root) const override;

private:
    float _distance = 0.f;
    ENGINE_FIELDS(DistanceToTargetCycleCondition, EnemyCycleConditionBase, _distance)
};

/// Compares health in whole percent. A target that is no character has none.
class HealthCycleCondition final : public EnemyCycleConditionBase {
public:
    enum class Character : int { Target, Self };
    ENGINE_NESTED_ENUM(Character, Target, Self)

    bool Check(EnemyControllerBase& root) const override;

private:
    Character _character = Character::Self;
    int _health = 0;
    ENGINE_FIELDS(HealthCycleCondition, EnemyCycleConditionBase, _character, _health)
};

}  // namespace core
