#pragma once

#include <deque>

#include "characters/boss/boss_behaviours.h"
#include "characters/enemies/enemy_controller_base.h"
#include "characters/enemies/enemy_state_base.h"
#include "characters/enemies/weapons/enemy_gun_base.h"
#include "engine/physics/body.h"

namespace core {

class AimLineFx;

/// Every boss. Its template scripts it with a cycle of actions, each of which a state performs, and gives it named
/// guns. Once in a life it may split into weaker copies, and then dies with the last of them.
class BossController final : public EnemyControllerBase {
public:
    using State = EnemyStateBase<BossController>;

    struct Gun {
        std::string Id;
        std::unique_ptr<EnemyGunBase> Settings;
        ENGINE_RECORD(Gun, Id, Settings)
    };

    /// Holds for the rest of this life, once the actions that are queued already are done. None, or an empty cycle,
    /// brings back the boss's own.
    void OverrideCycle(std::shared_ptr<const BossBehaviours> behaviours);
    /// Queues one pass over the cycle.
    void CalculateNextCycle();
    /// Never empty: with nothing to do, the boss idles.
    CycleAction CalculateNextAction();
    /// How many passes have been queued so far.
    int PassCount() const { return _passCount; }

    void SetState(Owned<State> state) { State::Switch(_state, std::move(state)); }
    Ref<State> CurrentState() const { return _state; }

    /// Throws for an unknown id.
    EnemyGunBase& GetGun(std::string_view id) const;
    /// None for an unknown id.
    EnemyGunBase* FindGun(std::string_view id) const;
    CooldownTimer& DragCooldown() { return _dragCooldown; }
    CooldownTimer& IdleCooldown() { return _idleCooldown; }

    float BlinkValue() const;
    void SetBlinkValue(float value);
    /// Always white for a boss that is not a rig.
    Color BlinkColor() const;
    void SetBlinkColor(Color color);

    bool CanDamageTitan() const override { return true; }
    void MyFixedUpdate() override;
    void MyUpdate() override;
    void OnContactEntered(const engine::Contact& contact) override;
    void OnCreated() override;

    std::vector<std::string> TemplateFaults() const override;
    /// What would keep this boss from playing that cycle.
    std::vector<std::string> CycleFaults(const ActionCycle& cycle) const;

    /// The line that announces a charge. Empty for a boss that has none.
    Ref<AimLineFx> AimLineInst;
    Signal<> OnCollisionWithFence;

private:
    Task<> InitializeInternal(EnemySpawnData spawnData) override;
    void Die(float val, bool isSilent) override;
    void OnHit(float val, Ref<CharacterControllerBase> damageDealer, DamageType damageType) override;
    void OnReturnToCache() override;

    /// Drops the action that is under way, with whatever it shows.
    void Interrupt();
    void RestartSelection();
    Task<> Split();

    CooldownTimer _dragCooldown;
    CooldownTimer _idleCooldown{3.f};
    Ref<AimLineFx> aimLineFxRes;
    std::string _splitEnemy;  // empty for a boss that never splits
    int _splitCount = 3;
    float _splitOnHealth = 30.f;  // percent
    std::vector<Gun> _guns;
    ActionCycle _cycle;

    Owned<State> _state;
    std::deque<CycleAction> _actionsToPerform;  // outlasts overrides and lives
    std::shared_ptr<const BossBehaviours> _overrideCycle;
    int _passCount = 0;
    engine::BodyType _rigidbodyType = engine::BodyType::Dynamic;
    int _livingCopies = 0;
    bool _splitted = false;
    bool _deactivated = false;
    ENGINE_FIELDS(BossController, EnemyControllerBase, _dragCooldown, _idleCooldown, aimLineFxRes, _splitEnemy,
                  _splitCount, _splitOnHealth, _guns, _cycle)
};

}  // namespace core
