#pragma once

#include "characters/boss/boss_state.h"

// The four stages of a boss's charge, in their order.
namespace core::boss {

/// Follows the target with the aim line.
class FindDragDirectionState final : public ActionState<DragCycleAction> {
public:
    using ActionState::ActionState;
    void OnEnter() override;
    void Update() override;

private:
    void DrawLine() const;

    float _duration = 0.f;
};

/// The line stands still: the player's moment to step aside.
class LetPlayerEscapeDragState final : public ActionState<DragCycleAction> {
public:
    LetPlayerEscapeDragState(Ref<BossController> root, std::shared_ptr<const DragCycleAction> action, Vector3 targetPos)
        : ActionState(root, std::move(action)), _targetPos(targetPos) {}
    void OnEnter() override { Stand(); }
    void FixedUpdate() override;

private:
    Vector3 _targetPos;
};

/// The rush. Its shots, if it has any, stop once it has touched the fence. It homes in on the Titan and rams it.
class DragState final : public ActionState<DragCycleAction> {
public:
    DragState(Ref<BossController> root, std::shared_ptr<const DragCycleAction> action, Vector3 targetPos);
    void OnEnter() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const engine::Contact& collision) override;
    void OnExit() override;

private:
    void AddDragForce();
    void TryShoot();
    void BreakDragState();

    EnemyGunBase* _gun;  // null for a charge without shots
    Vector2 _direction;
    Vector2 _velocity{0.f};  // from before a collision has taken it away
    bool _isCollidedWithFence = false;
};

class AfterDragState final : public ActionState<DragCycleAction> {
public:
    using ActionState::ActionState;
    void OnEnter() override;
    void FixedUpdate() override;
};

}  // namespace core::boss
