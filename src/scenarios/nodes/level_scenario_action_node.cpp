/*
 * Gives leaf nodes their answers to misuse: an attempt to set a child and a goal name that cannot
 * be found are both logged, the latter also failing the step.
 */
#include "scenarios/nodes/level_scenario_action_node.h"

#include "engine/core/register.h"

namespace level_scenarios {

ENGINE_REGISTER(LevelScenarioActionNode)

void LevelScenarioActionNode::SetChild(int, Owned<LevelScenarioNode>) {
    engine::LogError("Node {} can't contains children!", ClassName());
}

Task<bool> LevelScenarioActionNode::MissingGoal(const std::string& key) {
    return Error(fmt::format("LevelScenario has no goal with name \"{}\"", key));
}

}  // namespace level_scenarios
