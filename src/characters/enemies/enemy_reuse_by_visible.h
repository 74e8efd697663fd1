#pragma once

#include "battle/spawning/teleport_mode.h"
#include "frame/prelude.h"

namespace engine {
class Renderer;
}

namespace core {

class EnemyControllerBase;

/// Brings an enemy that chases the player from out of sight back into play, so that running away thins no horde.
class EnemyReuseByVisible final : public Component {
public:
    void Initialize(Ref<EnemyControllerBase> root, Ref<engine::Renderer> renderer, TeleportMode mode);
    /// Puts the next check a few seconds ahead.
    void ResetTime();
    bool IsVisible() const;
    /// Fails when the chosen place is taken, or when enough enemies were moved in this frame.
    bool Reposition();

    void OnCreated() override;
    void OnEnabled() override { ResetTime(); }
    void OnLateUpdate() override;

    TeleportMode Mode = TeleportMode::None;

private:
    bool Teleports() const { return Mode == TeleportMode::Around || Mode == TeleportMode::Direction; }
    Vector3 ChoosePoint() const;

    Ref<EnemyControllerBase> _root;
    Ref<engine::Renderer> _renderer;
    engine::LayerMask _layerMask;
    float _nextTime = 0.f;

    ENGINE_FIELDS(EnemyReuseByVisible, Component)
};

}  // namespace core
