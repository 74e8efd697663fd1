/*
 * Draws a number from 0 to 100 and succeeds if it lies below the chance: with 30, a draw of 12.5
 * succeeds and one of 30 fails.
 */
#include "engine/core/global_random.h"
#include "engine/core/register.h"
#include "scenarios/nodes/level_scenario_action_node.h"

namespace level_scenarios {

/// Succeeds by luck.
class Chance final : public LevelScenarioActionNode {
    Task<bool> ExecuteInternal(Context) override {
        return Done(engine::GlobalRandom::RangeInclusive(0.f, 100.f) < _chance);
    }

    float _chance = 50.f;  // percent
    ENGINE_FIELDS(Chance, LevelScenarioActionNode, _chance)
};

ENGINE_REGISTER(Chance, "LevelScenarios.Nodes.Utilities.Chance")

}  // namespace level_scenarios
