/*
 * Lays mines one after another from the pool, with a pause between them. The shot works out where
 * the row begins and starts a coroutine that runs on by itself. The row is fixed at that moment
 * and doesn't follow the enemy if it walks on.
 */
#include "battle/core.h"
#include "battle/managers/core_pooling_manager.h"
#include "characters/enemies/weapons/enemy_gun_base.h"
#include "characters/enemies/weapons/enemy_mine_base.h"
#include "engine/core/register.h"

namespace core {

namespace {

/// The row is finished even when its enemy dies meanwhile.
Task<> LayRow(TaskScope, Ref<EnemyMineBase> mineTemplate, Ref<EnemyControllerBase> owner, Vector3 position, int count,
              float spacing, float delay) {
    for (int i = 0; i < count; ++i, position.x += spacing) {
        const auto mine = Core::Instance().PoolingManager().GetInstanceFromCache(mineTemplate);
        // Placed before Play, which doesn't set a position.
        mine->Node().SetPosition(position);
        mine->Play(owner);
        co_await engine::Delay(delay, Core::Cts());
    }
}

}  // namespace

/// Lays a row of mines, from left to right and centred on its enemy.
class EnemyGunMine final : public EnemyGunBase {
public:
    void OnValidate(const SceneObject& root, std::vector<std::string>& faults) const override {
        if (!_mine) faults.push_back("No mine: " + root.Name());
    }

private:
    void ShootInternal() override {
        Vector3 first = RootTransform->Position() + _minePositionShift;
        // Shifts the start left by half the row's length. Three mines 2.5 apart start at -2.5 and
        // lie at -2.5, 0 and 2.5; a single mine isn't shifted.
        first.x -= _distanceBetweenMines * static_cast<float>(_minesInOneShot - 1) / 2.f;
        LayRow(Core::Instance().Scope(), _mine, _rootEnemy, first, _minesInOneShot, _distanceBetweenMines,
               _delayBetweenMines)
            .Forget();
    }

    Ref<EnemyMineBase> _mine;
    Vector3 _minePositionShift{0.f};
    int _minesInOneShot = 1;
    float _distanceBetweenMines = 2.5f;
    float _delayBetweenMines = 0.1f;
    ENGINE_FIELDS(EnemyGunMine, EnemyGunBase, _mine, _minePositionShift, _minesInOneShot, _distanceBetweenMines,
                  _delayBetweenMines)
};

ENGINE_REGISTER(EnemyGunMine)

}  // namespace core
