#pragma once

#include "frame/engine/reusable_object.h"
#include "frame/prelude.h"

namespace core {

class CharacterControllerBase;

/// A marker that stays on a character for the rest of that character's life.
class MovingToTarget final : public pooling::ReusableObject {
public:
    /// With no target the marker is parked far out of sight.
    void SetTarget(Ref<CharacterControllerBase> target);
    void StopMove() { _moveAction.Stop(); }
    void Dispose() override;

private:
    Task<> Follow();

    Ref<CharacterControllerBase> _target;
    int _targetId = 0;
    Task<> _moveAction;

    ENGINE_FIELDS(MovingToTarget, pooling::ReusableObject)
};

}  // namespace core
