#pragma once

#include "frame/engine/reusable_object.h"
#include "frame/prelude.h"

namespace engine {
class ClipPlayer;
class TrailRenderer;
}  // namespace engine

namespace idle {

/// A piece of loot that flies over the interface into the chest, or bounces off it once the period has ended. It is
/// only decoration.
class IdleEnemyLootFx final : public pooling::ReusableObject {
public:
    /// `position` is in the interface's world.
    Task<> Play(Vector3 position, Ref<SceneObject> target);

private:
    Task<> Fly(Vector3 landing, CancellationToken token);
    Task<> BounceOff(CancellationToken token);

    Ref<SceneObject> _view;
    Ref<engine::TrailRenderer> _trail;
    Ref<engine::ClipPlayer> _finishFx;
    ENGINE_FIELDS(IdleEnemyLootFx, ReusableObject, _view, _trail, _finishFx)
};

}  // namespace idle
