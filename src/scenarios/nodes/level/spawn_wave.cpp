/*
 * Starts all its waves in one go and counts those still running in a shared number that their
 * callbacks lower. The wait mode decides whether a wave reports when it has spawned or when it has
 * ended. The step then waits for the count to reach zero, or ends at once if no wait is asked for.
 */
#include "battle/core.h"
#include "battle/spawning/spawn_manager.h"
#include "engine/core/register.h"
#include "scenarios/nodes/level/enemy_placing_node.h"

namespace level_scenarios {

/// Hands one wave for each of its entries to the spawn manager.
class SpawnWave final : public EnemyPlacingNode {
public:
    struct EnemyCount {
        std::string EnemyID;
        int Count = 1;

        bool IsValid() const { return !EnemyID.empty(); }
        ENGINE_RECORD(EnemyCount, EnemyID, Count)
    };

    std::vector<DeclaredEnemies> GetEnemies() const override {
        std::vector<DeclaredEnemies> enemies;
        for (const EnemyCount& wave : _enemies) enemies.push_back({wave.EnemyID, wave.Count});
        return enemies;
    }

private:
    Task<bool> ExecuteInternal(Context context) override {
        const core::EnemySpawnData data = MakeSpawnData();
        const auto running = std::make_shared<int>(0);
        const Callback<> onDone = engine::Unowned([running] { --*running; });
        for (const EnemyCount& wave : _enemies) {
            if (!wave.IsValid() || wave.Count <= 0) continue;  // an empty wave would never report its end
            // Raised before the call, so that a report made during the call itself finds its wave
            // already counted. Entries with counts 5, 0 and 2 bring the number to 2.
            ++*running;
            // At most one of the two callbacks is set, so a wave is not taken off the count twice.
            core::Core::Instance().SpawnManager().SpawnWave(wave.EnemyID, wave.Count, _cooldown, data,
                                                            _waitMode == WaitMode::WaitForSpawn ? onDone : nullptr,
                                                            _waitMode == WaitMode::WaitForEnd ? onDone : nullptr);
        }
        // If no entry was valid the number is still 0, and the wait ends at its first look.
        if (_waitMode != WaitMode::None) co_await WaitFor(context, [&] { return *running <= 0; });
        co_return true;
    }

    float _cooldown = 0.1f;
    std::vector<EnemyCount> _enemies;
    ENGINE_FIELDS(SpawnWave, EnemyPlacingNode, _cooldown, _enemies)
};

ENGINE_REGISTER(SpawnWave, "LevelScenarios.Nodes.Level.SpawnWave")

}  // namespace level_scenarios
