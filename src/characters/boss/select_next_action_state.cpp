/*
 * Polls the boss's cycle on a timer while it walks, and turns the next action into the state that
 * performs it. A check tests the action's conditions, swaps a random action for a concrete
 * variant, then starts it or leaves it in place for the next check. The check runs before the
 * direction is refreshed, so its distance tests use the direction stored by the previous physics
 * step.
 */
#include "characters/boss/select_next_action_state.h"

#include "characters/boss/basic_states.h"
#include "characters/boss/drag_states.h"
#include "characters/boss/jump_state.h"
#include "characters/boss/minions_states.h"
#include "frame/services/log.h"

namespace core::boss {

namespace {

constexpr float CheckPeriod = 0.2f;

}  // namespace

void SelectNextActionState::OnEnter() {
    StartMoving();
    _checkNextAction = TimerExecuter({this, &SelectNextActionState::CheckCanPerformNextAction}, CheckPeriod);
}

void SelectNextActionState::FixedUpdate() {
    _checkNextAction.OnUpdate();
    _direction = Root->DirectionToTarget();
    MoveAlong(_direction);
}

void SelectNextActionState::CheckCanPerformNextAction() {
    // Every action of a cycle may be one to skip, so a check looks at no more than one fresh pass.
    for (const int lastPass = Root->PassCount() + 1; Root->PassCount() <= lastPass;) {
        if (!_nextAction->CheckConditions(*Root)) return DropNextAction();
        const bool isChosen = ChooseVariant();
        const bool idlesTooSoon = NextAs<IdleCycleAction>() && !Root->IdleCooldown().IsCool();
        if (isChosen && !idlesTooSoon) return TryStart();
        _nextAction = Root->CalculateNextAction();
        // When an idle still on cooldown is followed by another idle, the search ends here and the
        // new one waits for the next check.
        if (idlesTooSoon && NextAs<IdleCycleAction>()) return;
    }
}

bool SelectNextActionState::ChooseVariant() {
    // A variant may itself be random, so drawing repeats until a concrete action or null is left.
    while (const auto random = NextAs<RandomCycleAction>()) {
        _nextAction = random->Get(*Root);
    }
    return _nextAction != nullptr;
}

void SelectNextActionState::TryStart() {
    const float sqrDistance = engine::SquaredLength(_direction);
    if (const auto shoot = NextAs<ShootCycleAction>()) {
        // `shoot` shares ownership of the action, so it stays valid even if GunOrDrop replaces
        // `_nextAction`.
        const EnemyGunBase* gun = GunOrDrop(shoot->GunId);
        if (gun && gun->CanShootNow(sqrDistance)) Root->SetState(Make<ShootState>(Root, shoot));
    } else if (const auto drag = NextAs<DragCycleAction>()) {
        if (drag->ShootWhileDashing && !GunOrDrop(drag->GunId)) return;
        // Both sides are squared: a minimum of 3 needs a squared distance above 9.
        const bool hasRunUp = sqrDistance > drag->DragTriggerMinDistance * drag->DragTriggerMinDistance;
        if (hasRunUp && Root->DragCooldown().IsCool()) Root->SetState(Make<FindDragDirectionState>(Root, drag));
    } else if (const auto idle = NextAs<IdleCycleAction>()) {
        Root->SetState(Make<IdleState>(Root, idle));
    } else if (const auto minions = NextAs<MinionsCycleAction>()) {
        Root->SetState(Make<MinionsPrepareState>(Root, minions));
    } else if (const auto wander = NextAs<WanderCycleAction>()) {
        Root->SetState(Make<WanderState>(Root, wander));
    } else if (const auto walk = NextAs<WalkToPlayerCycleAction>()) {
        Root->SetState(Make<WalkToPlayerState>(Root, walk));
    } else if (const auto jump = NextAs<JumpCycleAction>()) {
        Root->SetState(Make<JumpState>(Root, jump));
    }
}

void SelectNextActionState::DropNextAction() {
    const CycleAction dropped = std::exchange(_nextAction, Root->CalculateNextAction());
    // The timer is reset only if the cycle gave a different action; the same one again waits out
    // the running period.
    if (dropped != _nextAction) _checkNextAction.Reset();
}

EnemyGunBase* SelectNextActionState::GunOrDrop(const std::string& id) {
    EnemyGunBase* gun = Root->FindGun(id);
    if (!gun) {
        utils::Log::Error("Can't find Gun with id {}", id);
        DropNextAction();
    }
    return gun;
}

}  // namespace core::boss
