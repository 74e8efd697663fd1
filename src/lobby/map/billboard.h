#pragma once

#include <optional>

#include "frame/prelude.h"

namespace engine {
class Camera;
}

namespace lobby {

/// Turns a flat thing on the map to face the main camera.
class Billboard final : public Component {
public:
    void OnStarted() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

private:
    void Turn();

    float _lookAtCamera = 1.f;  // at 0 it stays upright
    float _horizontal = 0.f;    // at 1 it lies on the ground
    bool _lateUpdate = false;

    Ref<engine::Camera> _camera;
    std::optional<Quaternion> _lastRotation;
    ENGINE_FIELDS(Billboard, Component, _lookAtCamera, _horizontal, _lateUpdate)
};

}  // namespace lobby
