#pragma once

#include "frame/prelude.h"
#include "scenarios/level_timer.h"
#include "scenarios/scenario_services.h"

namespace level_scenarios {

/// What a running node is handed: the level's services, and the token that asks it to stop. Nothing stops a node by
/// force; each looks at `IsCanceled` where it can end cleanly.
class ScenarioContext {
public:
    /// The timer must live as long as `goals` does.
    ScenarioContext(Ref<IGoalManager> goals, Ref<ITriggerManager> triggers, Ref<IActorManager> actors,
                    Ref<ILevelScenarioTracker> tracker, IGlobalTimer& globalTimer, CancellationToken token)
        : _cancellationToken(token),
          _levelToken(token),
          _goals(goals),
          _triggers(triggers),
          _actors(actors),
          _tracker(tracker),
          _globalTimer(&globalTimer) {}
    /// For children that their parent cancels on its own terms.
    ScenarioContext(const ScenarioContext& parent, CancellationToken token) : ScenarioContext(parent) {
        _cancellationToken = std::move(token);
    }

    bool IsCanceled() const { return _cancellationToken.IsCancelled(); }
    /// Cancelled when the level stops, whatever the nodes above have done.
    const CancellationToken& LevelToken() const { return _levelToken; }

    void AddGoalPoints(const std::string& goal, int points) const { _goals->AddGoalPoints(goal, points); }
    void SetGoalPoints(const std::string& goal, int points) const { _goals->SetGoalPoints(goal, points); }
    GoalValue GetGoalPoints(const std::string& goal) const { return _goals->GetGoalValue(goal); }
    void SetTrigger(const std::string& trigger, const std::string& actor) const {
        _triggers->SetTrigger(trigger, actor);
    }

    void AddActor(Ref<ILevelScenarioActor> actor) const { _actors->AddActor(actor); }
    void RemoveActor(Ref<ILevelScenarioActor> actor) const { _actors->RemoveActor(actor); }
    Ref<ILevelScenarioActor> GetActor(const std::string& id) const { return _actors->GetActor(id); }

    void ResetGlobalTimer() const { Timer().Reset(); }
    void PauseGlobalTimer(bool pause) const { Timer().Pause(pause); }
    bool IsGlobalTimerPaused() const { return Timer().IsPaused(); }
    void SetGlobalTimerIncreaseMode() const { Timer().SetIncreaseMode(); }
    void SetGlobalTimerDecreaseMode(float duration) const { Timer().SetDecreaseMode(duration); }
    /// Pauses the level's clock until the guard is dropped.
    Guard HoldGlobalTimer() const;

    /// Reports the node's start, and its end when the guard is dropped.
    Guard Track(LevelScenarioNode& node) const;

private:
    IGlobalTimer& Timer() const;

    CancellationToken _cancellationToken;
    CancellationToken _levelToken;
    Ref<IGoalManager> _goals;
    Ref<ITriggerManager> _triggers;
    Ref<IActorManager> _actors;
    Ref<ILevelScenarioTracker> _tracker;
    IGlobalTimer* _globalTimer;
};

}  // namespace level_scenarios
