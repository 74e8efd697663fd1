#pragma once

#include "characters/enemies/enemy_controller_base.h"
#include "characters/enemies/enemy_state_base.h"
#include "characters/enemies/weapons/enemy_gun_base.h"

namespace core {

/// Walks until its target is in range, stands and shoots for a fixed time, and walks on.
class EnemyShooterController final : public EnemyControllerBase {
public:
    using State = EnemyStateBase<EnemyShooterController>;

    void SetState(Owned<State> state) { State::Switch(_state, std::move(state)); }
    EnemyGunBase& Gun() const { return *_gun; }
    float ShootingStateDuration() const { return _shootingStateDuration; }
    /// From the start of the attack animation to the volley.
    float ShootAnimBulletSpawnTime() const { return shootAnimBulletSpawnTime; }

    void MyFixedUpdate() override;
    void MyUpdate() override;
    std::vector<std::string> TemplateFaults() const override;

private:
    Task<> InitializeInternal(EnemySpawnData spawnData) override;
    void Die(float val, bool isSilent) override;

    std::unique_ptr<EnemyGunBase> _gun;
    float _shootingStateDuration = 0.f;
    float shootAnimBulletSpawnTime = 0.f;
    Owned<State> _state;  // empty while it is dead
    ENGINE_FIELDS(EnemyShooterController, EnemyControllerBase, _gun, _shootingStateDuration, shootAnimBulletSpawnTime)
};

}  // namespace core
