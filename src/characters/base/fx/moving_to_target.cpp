/*
 * Moves its node to a target's position once per frame, in a routine that is replaced with each
 * new target.
 */
#include "characters/base/fx/moving_to_target.h"

#include "characters/base/character_controller_base.h"
#include "engine/core/register.h"
#include "engine/tasks/waits.h"

namespace core {

ENGINE_REGISTER(MovingToTarget)

namespace {

const Vector3 OutOfSight{-100500.f, -100500.f, 0.f};

}  // namespace

void MovingToTarget::SetTarget(Ref<CharacterControllerBase> target) {
    _target = target;
    _targetId = target ? target->UniqueId() : 0;
    if (!target) Node().SetPosition(OutOfSight);
    StopMove();
    _moveAction = StartRoutine(Follow());
}

void MovingToTarget::Dispose() {
    _target = nullptr;
    StopMove();
}

Task<> MovingToTarget::Follow() {
    // The id is compared too, so the marker lets go when the same object begins another life under
    // a new id.
    while (_target && _target->UniqueId() == _targetId) {
        Node().SetPosition(_target->Position());
        co_await engine::EndOfFrame();
    }
}

}  // namespace core
