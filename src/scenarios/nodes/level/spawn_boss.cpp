/*
 * Turns the bosses set on the node into entries for the boss mode manager, starts the phase and
 * polls it once a frame until it is done. The phase runs on a cancellation source of its own, so
 * stopping the script reaches it through the Cancel call in this run. The level's clock can be
 * held for the same stretch of time.
 */
#include "battle/boss/boss_mode_manager.h"
#include "battle/core.h"
#include "battle/items/filed_item_type.h"
#include "characters/boss/boss_behaviours.h"
#include "characters/boss/enemy_cycle_action_base.h"
#include "engine/core/register.h"
#include "scenarios/nodes/level/enemies_spawn_node.h"
#include "scenarios/nodes/level_scenario_action_node.h"

namespace level_scenarios {

/// Runs a boss phase and waits for its end. It succeeds even when it is cancelled, which cancels the phase.
class SpawnBoss final : public LevelScenarioActionNode, public IEnemiesSpawnNode {
public:
    enum class TimerMode { Active, Paused };
    ENGINE_NESTED_ENUM(TimerMode, Active, Paused)

    struct Reward {
        core::FiledItemType Type{};
        float Weight = 0.f;
        ENGINE_RECORD(Reward, Type, Weight)
    };

    /// One of these is dropped, drawn by weight.
    struct Variants {
        std::vector<Reward> Items;
        ENGINE_RECORD(Variants, Items)
    };

    struct BossSettings {
        std::string EnemyKey;
        std::shared_ptr<const core::BossBehaviours> Behaviours;
        std::vector<Variants> Rewards;

        core::BossEntry ToEntry() const {
            core::BossEntry entry{.EnemyId = EnemyKey, .Behaviours = Behaviours};
            // Each Variants becomes one loot table, in the same order. If a type occurs twice
            // within one, the later weight replaces the earlier: weights 1 and 3 for the same type
            // leave 3, not 4.
            for (const Variants& variants : Rewards) {
                auto& table = entry.Loot.emplace_back();
                for (const Reward& reward : variants.Items) table[reward.Type] = reward.Weight;
            }
            return entry;
        }
        ENGINE_RECORD(BossSettings, EnemyKey, Behaviours, Rewards)
    };

    // Turns the short form into a list of one boss, so the rest of the code reads only the list. A
    // list that is already filled wins over the key. The exchange empties the key as it moves it.
    void OnFieldsSet() {
        if (!_enemyKey.empty() && _bosses.empty()) _bosses.push_back({std::exchange(_enemyKey, {})});
    }

    std::vector<DeclaredEnemies> GetEnemies() const override {
        std::vector<DeclaredEnemies> enemies;
        for (const BossSettings& boss : _bosses) enemies.push_back({boss.EnemyKey, 1});
        return enemies;
    }

private:
    Task<bool> ExecuteInternal(Context context) override {
        std::vector<core::BossEntry> entries;
        for (const BossSettings& boss : _bosses) entries.push_back(boss.ToEntry());

        const CancellationSource cancellation;
        const Task<> phase = core::Core::Instance().BossModeManager().Spawn(_targetActor, "Core/" + _fenceKey, entries,
                                                                            cancellation.Token());
        // Held in a local, so the clock stays paused through the wait and is released when the run
        // ends, cancelled or not. In Active mode the guard is empty and the clock is left alone.
        const Guard pause = _timerMode == TimerMode::Paused ? context.HoldGlobalTimer() : Guard();
        if (!co_await WaitFor(context, [&] { return phase.IsDone(); })) cancellation.Cancel();
        co_return true;
    }

    std::string _fenceKey;
    std::string _enemyKey;  // the short way to name a single boss
    TimerMode _timerMode = TimerMode::Paused;
    std::string _targetActor;
    std::vector<BossSettings> _bosses;
    ENGINE_FIELDS(SpawnBoss, LevelScenarioActionNode, _fenceKey, _enemyKey, _timerMode, _targetActor, _bosses)
};

ENGINE_REGISTER(SpawnBoss, "LevelScenarios.Nodes.Level.SpawnBoss")

}  // namespace level_scenarios
