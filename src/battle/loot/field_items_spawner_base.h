#pragma once

#include "battle/utils/cooldown_timer.h"
#include "scenarios/level_scenario.h"

namespace core {

/// Puts the items of one scenario goal on the ground, once a cooldown, for as long as it is registered.
class FieldItemsSpawnerBase : public Object {
public:
    const std::string& GoalItem() const { return _goalItem; }

    /// A goal or bag item that the scenario lacks is logged, and the spawner then never acts.
    void Initialize();
    void Update();

protected:
    virtual float Cooldown() const = 0;
    virtual void InitializeInternal() = 0;
    virtual void UpdateInternal() = 0;

    bool IsGoalValid = false;
    const level_scenarios::LevelScenario::Item* Item = nullptr;

private:
    std::string _goalItem;
    CooldownTimer _cooldown{3.f};
    ENGINE_FIELDS(FieldItemsSpawnerBase, Object, _goalItem)
};

}  // namespace core
