#include "engine/core/global_random.h"
#include "engine/core/register.h"
#include "scenarios/nodes/level_scenario_control_node.h"

namespace level_scenarios {

/// Runs one of its children.
class Random final : public LevelScenarioControlNode {
    Task<bool> ExecuteInternal(Context context) override {
        return ExecuteChild(GetChild(engine::GlobalRandom::Range(0, ChildrenCount())), context);
    }

    ENGINE_FIELDS(Random, LevelScenarioControlNode)
};

ENGINE_REGISTER(Random, "LevelScenarios.Nodes.Control.Random")

}  // namespace level_scenarios
