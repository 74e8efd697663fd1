/*
 * Gives each spawner in the list to the field items manager, under the goal item that the spawner
 * itself names. Empty places in the list are skipped. The step then succeeds without waiting for
 * items to appear or be collected.
 */
#include "battle/core.h"
#include "battle/loot/field_items_manager.h"
#include "battle/loot/field_items_spawner_base.h"
#include "engine/core/register.h"
#include "scenarios/nodes/level_scenario_action_node.h"

namespace level_scenarios {

/// Starts scattering the items of some goals.
class SpawnItems final : public LevelScenarioActionNode {
    Task<bool> ExecuteInternal(Context) override {
        for (const auto& spawner : _items) {
            if (spawner) core::Core::Instance().FieldItemsManager().SetGoalItemSpawner(spawner->GoalItem(), spawner);
        }
        return Done();
    }

    std::vector<Owned<core::FieldItemsSpawnerBase>> _items;
    ENGINE_FIELDS(SpawnItems, LevelScenarioActionNode, _items)
};

ENGINE_REGISTER(SpawnItems, "LevelScenarios.Nodes.Level.SpawnItems")

}  // namespace level_scenarios
