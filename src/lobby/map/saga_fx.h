#pragma once

#include "frame/prelude.h"

namespace engine {
class Camera;
}

namespace lobby {

/// One tile of a strip of effects that runs the length of the map. `_tilesCount` of them take turns.
class SagaFX final : public Component {
public:
    void OnStarted() override;
    void OnLateUpdate() override;

private:
    engine::Bounds _bounds{};
    int _tilesCount = 2;
    Ref<SceneObject> _root;

    Ref<engine::Camera> _camera;
    ENGINE_FIELDS(SagaFX, Component, _bounds, _tilesCount, _root)
};

}  // namespace lobby
