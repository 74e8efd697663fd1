/*
 * Decides whether a boss's circumstances allow an action. Each condition measures one number, a
 * distance or a health percentage, and hands it to the shared Compare with its configured limit.
 * The measured value is the left operand, so Less means that the measurement is below the limit.
 */
#include "characters/boss/enemy_cycle_condition_base.h"

#include "characters/enemies/enemy_controller_base.h"
#include "engine/core/register.h"

namespace core {

ENGINE_REGISTER(EnemyCycleConditionBase)
ENGINE_REGISTER(DistanceToTargetCycleCondition)
ENGINE_REGISTER(HealthCycleCondition)

bool EnemyCycleConditionBase::Compare(float measured, float configured) const {
    switch (_operator) {
        case Operator::Equals:
            return engine::Approximately(measured, configured);
        case Operator::NotEquals:
            return !engine::Approximately(measured, configured);
        case Operator::Greater:
            return measured > configured;
        case Operator::GreaterOrEquals:
            return measured >= configured;
        case Operator::Less:
            return measured < configured;
        case Operator::LessOrEquals:
            return measured <= configured;
    }
    // Reached only by a value outside the enum, or by an operator added later without a case of
    // its own.
    throw std::out_of_range("operator");
}

bool DistanceToTargetCycleCondition::Check(EnemyControllerBase& root) const {
    return Compare(engine::Length(root.Target().GetPosition(root.Position(), true) - root.Position()), _distance);
}

bool HealthCycleCondition::Check(EnemyControllerBase& root) const {
    const Ref<SceneObject> node =
        _character == Character::Self ? root.Node() : root.Target().GetTransform(root.Position());
    const auto character = node ? node->Get<CharacterControllerBase>() : nullptr;
    const bool hasHealth = character && character->HealthMax() > 0.f;
    // Rounding to whole percent means that 1 health of 300, or 0.33%, counts as 0, the same as a
    // missing character or one whose maximum is not positive.
    const int percent = hasHealth ? engine::RoundToInt(character->Health() / character->HealthMax() * 100.f) : 0;
    return Compare(static_cast<float>(percent), static_cast<float>(_health));
}

}  // namespace core
