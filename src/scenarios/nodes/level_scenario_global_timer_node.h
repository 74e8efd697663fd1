#pragma once

#include "scenarios/nodes/level_scenario_action_node.h"

namespace level_scenarios {

/// A node about whether the level's clock is paused.
class LevelScenarioGlobalTimerNode : public LevelScenarioActionNode {
public:
    enum class PauseMode { Active, Paused };
    ENGINE_NESTED_ENUM(PauseMode, Active, Paused)

    bool Pause() const { return _pause == PauseMode::Paused; }

private:
    PauseMode _pause = PauseMode::Active;
    ENGINE_FIELDS(LevelScenarioGlobalTimerNode, LevelScenarioActionNode, _pause)
};

}  // namespace level_scenarios
