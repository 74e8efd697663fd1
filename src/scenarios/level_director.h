#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "frame/prelude.h"
#include "scenarios/goal.h"
#include "scenarios/level_timer.h"
#include "scenarios/scenario_services.h"

namespace level_scenarios {

class LevelScenario;

struct GoalInfo {
    const level_scenarios::Goal* Goal = nullptr;
    bool Required = false;
    int Value = -1;
};

struct GoalResult {
    level_scenarios::Goal Goal;
    bool Required = false;
    LevelGoalStatus Status = LevelGoalStatus::Pending;
};

/// Runs one level's scenario, and is the level's registry of goals, triggers and actors. Goal changes are collected
/// and told once a frame; triggers are heard at once.
class LevelDirector final : public Object,
                            public IGoalManager,
                            public ITriggerManager,
                            public IActorManager,
                            public ILevelScenarioTracker {
public:
    /// Runs the scenario, which must be a `Copy` of the asset, and ends with the final state of every goal.
    Task<std::vector<GoalResult>> StartScenario(std::shared_ptr<LevelScenario> scenario, CancellationToken token);
    void Update();

    void AddGoalPoints(const std::string& goal, int points) override;
    void SetGoalPoints(const std::string& goal, int points) override;
    GoalValue GetGoalValue(const std::string& goal) const override;
    GoalInfo GetGoalInfo(const std::string& id) const;
    std::vector<std::string> GetGoalIds() const;
    /// The key of the first goal of that name, or an empty text.
    std::string GetGoalId(const std::string& goalName) const;

    void SetTrigger(const std::string& trigger, const std::string& actor) override;
    void AddTriggerListener(Ref<ITriggerListener> listener);
    void RemoveTriggerListener(Ref<ITriggerListener> listener);

    void AddActor(Ref<ILevelScenarioActor> actor) override;
    void RemoveActor(Ref<ILevelScenarioActor> actor) override;
    Ref<ILevelScenarioActor> GetActor(const std::string& id) const override;

    void Start(LevelScenarioNode& node) override;
    void End(LevelScenarioNode& node) override;

    LevelTimer& Timer() { return _timer; }

    /// Each of these is given goal keys.
    Signal<const std::string&> OnGoalChanged;
    Signal<std::span<const std::string>> OnGoalsReached;
    Signal<std::span<const std::string>> OnGoalsFailed;

private:
    struct Entry {
        level_scenarios::Goal Goal;
        bool Required = false;
        int Value = 0;
    };
    struct GoalEvents {
        std::vector<std::string> Changed, Reached, Failed;
        void Clear();
    };

    void Register(std::span<const Goal> goals, bool required);
    Entry* FindForWrite(const std::string& goal, std::string_view verb, int points);
    void SetGoalValue(Entry& entry, int value);

    OrderedMap<std::string, Entry> _goals;
    GoalEvents _goalEvents;
    GoalEvents _eventsBeingTold;
    std::vector<Ref<ITriggerListener>> _triggerListeners;
    std::vector<std::vector<Ref<ITriggerListener>>> _spareListenerLists;
    OrderedMap<std::string, Ref<ILevelScenarioActor>> _actors;
    LevelTimer _timer;
    bool _started = false;
};

}  // namespace level_scenarios
