#pragma once

#include "frame/prelude.h"

namespace lobby {

enum class SagaMapCameraShakeStrength : int { Low, Mid, High };
ENGINE_ENUM(SagaMapCameraShakeStrength, Low, Mid, High)

/// Fits the field of view of the camera beside it to the screen's shape, along the line through two known shapes.
class SagaCamera final : public Component {
public:
    void OnEnabled() override;

private:
    float _aspect1 = 0.5625f;
    float _aspect2 = 0.75f;
    float _fov1 = 60.f;
    float _fov2 = 50.f;
    float _maxFov = 60.f;
    float _minFov = 30.f;
    ENGINE_FIELDS(SagaCamera, Component, _aspect1, _aspect2, _fov1, _fov2, _maxFov, _minFov)
};

/// Lets an animation's event shake the map's camera.
class SagaMapCameraShaker final : public Component {
public:
    void ShakeCamera(SagaMapCameraShakeStrength strength);

private:
    ENGINE_FIELDS(SagaMapCameraShaker, Component)
};

}  // namespace lobby
