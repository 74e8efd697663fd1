/*
 * Plays one flight with two tweens: one moves the object along three points, the other drives
 * scale and alpha from curves.
 */
#include "ui/effects/single_object_path_animator.h"

#include "engine/canvas/ui_group.h"
#include "engine/core/register.h"
#include "engine/tween/node_tweens.h"

namespace ui {

ENGINE_REGISTER(SingleObjectPathAnimator, "Effects.Effects.SingleObjectPathAnimator")
ENGINE_REGISTER(PositionLerpAnimator, "Effects.Effects.PositionLerpAnimator")
ENGINE_OPERATION(SingleObjectPathAnimator, Play)

void SingleObjectPathAnimator::Play() {
    const Vector3 start = _startPos->Position();
    const Vector3 end = _endPos->Position();
    const Vector3 delta = end - start;
    // The offset is the path turned a quarter to the left. From (0, 0) to (10, 0) with 0.2 the
    // middle is (5, 2).
    const Vector3 middle = start + delta / 2.f + Vector3(-delta.y, delta.x, 0) * _pathOffset;

    // Placed at once, so that the object already waits at the start during the delay.
    Node().SetPosition(start);
    engine::TweenPath(Node(), {start, middle, end}, _duration).Delayed(_delay).Eased(_ease);
    // Duration, delay and ease match those of the path, which keeps scale and alpha in step with
    // the movement.
    engine::TweenProgress(this, _duration,
                          [this](float progress) {
                              Node().SetLocalScale(Vector3(_scaleCurve.Evaluate(progress)));
                              _canvasGroup->SetAlpha(_alpha.Evaluate(progress));
                          })
        .Delayed(_delay)
        .Eased(_ease);
}

}  // namespace ui
