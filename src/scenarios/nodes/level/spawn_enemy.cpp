/*
 * Starts a separate task that tries to place the enemy, and then waits for it as far as the wait
 * mode asks. The two share one flag, which is raised on placing or on death. Without a wait the
 * step succeeds at once while the placing may still be going on.
 */
#include "battle/utils/level_helper.h"
#include "characters/enemies/enemy_controller_base.h"
#include "engine/core/register.h"
#include "scenarios/nodes/level/enemy_placing_node.h"

namespace level_scenarios {

/// Places one enemy, which the script may then know by name.
class SpawnEnemy final : public EnemyPlacingNode {
public:
    std::vector<DeclaredEnemies> GetEnemies() const override { return {{_enemyId, 1}}; }

private:
    Task<bool> ExecuteInternal(Context context) override {
        // Shared rather than local, because the placing task and the death callback may outlive
        // this run.
        const auto completed = std::make_shared<bool>(false);
        Place(context, completed).Forget();
        if (_waitMode != WaitMode::None) co_await WaitFor(context, [&] { return *completed; });
        co_return true;
    }

    Task<> Place(Context context, std::shared_ptr<bool> completed) {
        Ref<core::EnemyControllerBase> enemy;
        // A try that yields no enemy is repeated in the next frame, until one succeeds or the
        // context is cancelled. The first try is made without looking at the cancellation.
        while (!(enemy = co_await core::LevelHelper::SpawnEnemy(_enemyId, 0, MakeSpawnData(), _obstaclesLayerMask,
                                                                !_disableObstaclesCheck))) {
            co_await engine::NextFrame(context.LevelToken());
            if (context.IsCanceled()) co_return;
        }
        enemy->SetActorId(_actorId);
        if (_waitMode == WaitMode::WaitForEnd) {
            enemy->OnDeath.Add(engine::Unowned([completed] { *completed = true; }));
        } else {
            *completed = true;
        }
    }

    bool _disableObstaclesCheck = false;
    engine::LayerMask _obstaclesLayerMask;
    std::string _actorId;
    std::string _enemyId;
    ENGINE_FIELDS(SpawnEnemy, EnemyPlacingNode, _disableObstaclesCheck, _obstaclesLayerMask, _actorId, _enemyId)
};

ENGINE_REGISTER(SpawnEnemy, "LevelScenarios.Nodes.Level.SpawnEnemy")

}  // namespace level_scenarios
