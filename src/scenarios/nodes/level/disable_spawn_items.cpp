/*
 * Goes through the listed goals and resets the item spawner of each in the field items manager. An
 * empty list changes nothing, and the node still succeeds.
 */
#include "battle/core.h"
#include "battle/loot/field_items_manager.h"
#include "engine/core/register.h"
#include "scenarios/nodes/level_scenario_action_node.h"

namespace level_scenarios {

/// Stops scattering the items of some goals.
class DisableSpawnItems final : public LevelScenarioActionNode {
    Task<bool> ExecuteInternal(Context) override {
        for (const std::string& goal : _items) core::Core::Instance().FieldItemsManager().ResetGoalItemSpawner(goal);
        return Done();
    }

    std::vector<std::string> _items;
    ENGINE_FIELDS(DisableSpawnItems, LevelScenarioActionNode, _items)
};

ENGINE_REGISTER(DisableSpawnItems, "LevelScenarios.Nodes.Level.DisableSpawnItems")

}  // namespace level_scenarios
