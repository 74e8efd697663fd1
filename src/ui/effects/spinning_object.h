#pragma once

#include "frame/prelude.h"

namespace ui {

/// Turns its object about z while it squashes and stretches it.
class SpinningObject final : public Component {
public:
    void OnStarted() override;
    void OnFixedUpdate() override;

private:
    float _angularSpeed = 0.f;  // degrees a fixed step
    float _wobbleAmplitude = 0.f;
    float _wobbleSpeed = 0.f;  // radians a fixed step

    Vector3 _initialScale{1.f};
    float _wobblePhase = 0.f;
    ENGINE_FIELDS(SpinningObject, Component, _angularSpeed, _wobbleAmplitude, _wobbleSpeed)
};

}  // namespace ui
