#pragma once

#include "engine/tween/ease.h"
#include "frame/prelude.h"

namespace ui {

/// Slides its rectangle by an offset when it starts.
class UiPositionAnimator final : public Component {
public:
    /// Slides to an anchored position.
    void Tween(Vector2 newPosition);

    void OnStarted() override;

    engine::Ease EaseType = engine::Ease::OutQuad;
    float XOffset = 0.f;
    float YOffset = 0.f;
    float Duration = 0.f;
    float Delay = 0.f;
    ENGINE_FIELDS(UiPositionAnimator, Component, EaseType, XOffset, YOffset, Duration, Delay)
};

}  // namespace ui
