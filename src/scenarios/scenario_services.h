#pragma once

#include <string>

#include "engine/core/object.h"

// The director as the scenario's nodes and the level's actors see it.
namespace level_scenarios {

class Goal;
class LevelScenarioNode;

/// Something in the level that the scenario can name.
class ILevelScenarioActor {
public:
    virtual const std::string& Name() const = 0;

protected:
    ~ILevelScenarioActor() = default;
};

class ITriggerListener {
public:
    /// `actor` is empty for a trigger that names none.
    virtual void OnTrigger(const std::string& trigger, const std::string& actor) = 0;

protected:
    ~ITriggerListener() = default;
};

/// Tests false for a key that names no goal.
struct GoalValue {
    const level_scenarios::Goal* Goal = nullptr;
    int Value = 0;

    explicit operator bool() const { return Goal != nullptr; }
};

class IGoalManager {
public:
    virtual void AddGoalPoints(const std::string& goal, int points) = 0;
    virtual void SetGoalPoints(const std::string& goal, int points) = 0;
    virtual GoalValue GetGoalValue(const std::string& goal) const = 0;

protected:
    ~IGoalManager() = default;
};

class ITriggerManager {
public:
    virtual void SetTrigger(const std::string& trigger, const std::string& actor) = 0;

protected:
    ~ITriggerManager() = default;
};

class IActorManager {
public:
    virtual void AddActor(engine::Ref<ILevelScenarioActor> actor) = 0;
    virtual void RemoveActor(engine::Ref<ILevelScenarioActor> actor) = 0;
    virtual engine::Ref<ILevelScenarioActor> GetActor(const std::string& id) const = 0;

protected:
    ~IActorManager() = default;
};

/// Hears of every run of every node.
class ILevelScenarioTracker {
public:
    virtual void Start(LevelScenarioNode& node) = 0;
    virtual void End(LevelScenarioNode& node) = 0;

protected:
    ~ILevelScenarioTracker() = default;
};

}  // namespace level_scenarios
