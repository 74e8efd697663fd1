#pragma once

#include "characters/enemies/enemy_controller_base.h"

namespace core {

/// Runs straight through the field the way it was sent, and dies once it has left both its start and the player behind.
class EnemyMeleeOneDirectionController final : public EnemyControllerBase {
public:
    void MyFixedUpdate() override;

private:
    Task<> InitializeInternal(EnemySpawnData spawnData) override;
    void CheckAutoKill();

    Vector3 _spawnPoint{0.f};
    Vector3 _direction{0.f};
    TimerExecuter _checkAutoKill;

    ENGINE_FIELDS(EnemyMeleeOneDirectionController, EnemyControllerBase)
};

}  // namespace core
