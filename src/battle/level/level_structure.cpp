/*
 * Fills a level's definition and works out figures from it: the length of the time bar, where
 * bosses stand on it, and how many of each enemy to pool. Pool sizes come from walking the
 * scenario tree, so InitializePools depends on the scenario and not on the stored timeline.
 */
#include "battle/level/level_structure.h"

#include "battle/level/timeline_event_base.h"
#include "battle/managers/core_pooling_manager.h"
#include "battle/managers/enemy_stat_type.h"
#include "battle/utils/level_helper.h"
#include "engine/core/register.h"
#include "scenarios/level_scenario.h"
#include "scenarios/nodes/level/enemies_spawn_node.h"

namespace core {

namespace {

constexpr int SecondsPerBoss = 5;

using EnemyCounts = OrderedMap<std::string, int>;

// Keeps the largest count per enemy instead of a sum: wave nodes asking for 5 and 8 of one enemy
// leave 8. Null nodes end the recursion, and empty ids and counts below one are skipped.
void CollectLargestCounts(const Ref<level_scenarios::LevelScenarioNode>& node, EnemyCounts& density,
                          EnemyCounts& waves) {
    if (!node) return;
    if (const auto spawner = node.As<level_scenarios::IEnemiesSpawnNode>()) {
        EnemyCounts& counts = spawner->SpawnsByDensity() ? density : waves;
        for (const auto& [id, count] : spawner->GetEnemies()) {
            if (!id.empty() && count > 0) counts[id] = std::max(counts[id], count);
        }
    }
    for (int i = 0; i < node->ChildrenCount(); ++i) CollectLargestCounts(node->GetChild(i), density, waves);
}

}  // namespace

ENGINE_REGISTER(LevelStructure)

void LevelStructure::Initialize(OrderedMap<EnemyStatType, float> enemyDifficulty, int cratesCountPerSpawn,
                                bool isSkillsRestricted, std::optional<std::vector<SkillId>> includeSkills,
                                Timeline timeline) {
    _enemyDifficulty = std::move(enemyDifficulty);
    _cratesCountPerSpawn = cratesCountPerSpawn;
    _isSkillsRestricted = isSkillsRestricted;
    _includeSkills = std::move(includeSkills);
    _waves = std::move(timeline);
}

int LevelStructure::GetTimelineDuration() const {
    // A duration of 300 with two bosses gives 300 + 2 * 5 = 310.
    return _levelDuration + SecondsPerBoss * static_cast<int>(_bossTimings.size());
}

std::vector<LevelStructure::BossTiming> LevelStructure::GetBossTimings() const {
    std::vector<BossTiming> timings;
    for (const int time : _bossTimings)
        timings.push_back({static_cast<float>(time) / static_cast<float>(GetTimelineDuration()), time});
    return timings;
}

OrderedMap<std::string, int> LevelStructure::PoolTargets() const {
    EnemyCounts targets, waves;
    if (_scenario) CollectLargestCounts(_scenario->Root(), targets, waves);
    // Density spawning and a wave can overlap, so their peaks add up: 30 by density and 12 in a
    // wave make 42.
    for (const auto& [id, count] : waves) targets[id] += count;
    return targets;
}

Task<> LevelStructure::InitializePools(CorePoolingManager& poolingManager) const {
    std::vector<Task<>> pools;
    // The pools are started together and awaited as one task.
    for (const auto& [id, target] : PoolTargets())
        pools.push_back(poolingManager.InitializePool(LevelHelper::GetResourceKey(id), target));
    return engine::WhenAll(std::move(pools));
}

}  // namespace core
