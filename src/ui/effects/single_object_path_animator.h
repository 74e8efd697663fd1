#pragma once

#include "frame/prelude.h"

namespace engine {
class UiGroup;
}

namespace ui {

/// Carries its object along an arc between two others, scaling and fading it on the way.
class SingleObjectPathAnimator final : public Component {
public:
    void Play();
    float Duration() const { return _duration; }

private:
    Curve _ease = Curve::Constant(0);
    Curve _scaleCurve = Curve::Constant(0);
    Curve _alpha = Curve::Constant(0);
    Ref<SceneObject> _startPos;
    Ref<SceneObject> _endPos;
    float _duration = 1.2f;
    float _pathOffset = 0.2f;  // how far the arc bulges to the left, as a share of the distance
    float _delay = 0.02f;
    Ref<engine::UiGroup> _canvasGroup;
    ENGINE_FIELDS(SingleObjectPathAnimator, Component, _ease, _scaleCurve, _alpha, _startPos, _endPos, _duration,
                  _pathOffset, _delay, _canvasGroup)
};

/// Marks an object whose position something else animates.
class PositionLerpAnimator final : public Component {
    ENGINE_FIELDS(PositionLerpAnimator, Component)
};

}  // namespace ui
