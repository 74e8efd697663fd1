#pragma once

#include "characters/boss/boss_state.h"

namespace core::boss {

/// Between two actions: walks the boss towards its target until the next action may start. An action whose conditions
/// fail, or that names a gun the boss lacks, is dropped, while a shot or a charge that is not ready is waited for.
class SelectNextActionState final : public BossState {
public:
    explicit SelectNextActionState(Ref<BossController> root)
        : BossState(root), _nextAction(root->CalculateNextAction()) {}

    void OnEnter() override;
    void FixedUpdate() override;

private:
    void CheckCanPerformNextAction();
    /// Puts a variant in the place of a random action. False when none qualifies.
    bool ChooseVariant();
    void TryStart();
    /// Takes the next action in place of this one, which is not retried.
    void DropNextAction();
    /// The gun that the action names. A boss that lacks it tells so and drops the action.
    EnemyGunBase* GunOrDrop(const std::string& id);

    template <class Action>
    std::shared_ptr<const Action> NextAs() const {
        return std::dynamic_pointer_cast<const Action>(_nextAction);
    }

    TimerExecuter _checkNextAction;
    Vector3 _direction{0.f};  // zero at the first check, so a shot may follow an action at any distance
    CycleAction _nextAction;
};

}  // namespace core::boss
