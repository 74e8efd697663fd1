/*
 * Passes a table of enemy ids and weights, together with a cooldown and an additive flag, to the
 * spawn manager in one call. The step succeeds as soon as that call returns, so the script moves
 * on without waiting for an enemy to appear. The same list is what the node declares through
 * GetEnemies, where the weight stands in the place that other nodes fill with a head count.
 */
#include "battle/core.h"
#include "battle/spawning/spawn_manager.h"
#include "engine/core/register.h"
#include "scenarios/nodes/level/enemies_spawn_node.h"
#include "scenarios/nodes/level/entry_table.h"
#include "scenarios/nodes/level_scenario_action_node.h"

namespace level_scenarios {

/// Sets how many enemies of each kind are kept on the field.
class SetSpawnRate final : public LevelScenarioActionNode, public IEnemiesSpawnNode {
public:
    struct EnemyWeight {
        std::string EnemyID;
        int Weight = 0;

        bool IsValid() const { return !EnemyID.empty(); }
        ENGINE_RECORD(EnemyWeight, EnemyID, Weight)
    };

    bool SpawnsByDensity() const override { return true; }
    std::vector<DeclaredEnemies> GetEnemies() const override {
        std::vector<DeclaredEnemies> enemies;
        for (const EnemyWeight& entry : _enemyWeights) enemies.push_back({entry.EnemyID, entry.Weight});
        return enemies;
    }

private:
    Task<bool> ExecuteInternal(Context) override {
        // Built anew on every run from the two members named here, so the node's own list stays as
        // it was set.
        const auto targets = EntryTable(_enemyWeights, &EnemyWeight::EnemyID, &EnemyWeight::Weight);
        core::Core::Instance().SpawnManager().ChangeParams(_spawnCooldown, targets, _additive);
        return Done();
    }

    bool _additive = false;
    float _spawnCooldown = 0.1f;
    std::vector<EnemyWeight> _enemyWeights;
    ENGINE_FIELDS(SetSpawnRate, LevelScenarioActionNode, _additive, _spawnCooldown, _enemyWeights)
};

ENGINE_REGISTER(SetSpawnRate, "LevelScenarios.Nodes.Level.SetSpawnRate")

}  // namespace level_scenarios
