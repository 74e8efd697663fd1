/*
 * Builds the position and colour tweens used by the popups, on unscaled time so that they also run
 * while the game is paused.
 */
#include "ui/tweeners/ui_helper.h"

#include "engine/canvas/image.h"
#include "engine/tween/node_tweens.h"

namespace ui {

// Gives a task, which a caller can await but not kill as a tween.
Task<> UIHelper::TweenUIElementPosition2(Ref<SceneObject> node, Vector3 newPos, engine::Ease ease, float duration,
                                         float delay, Callback<> onComplete) {
    return engine::TweenLocalPosition(node, newPos, duration)
        .Eased(ease)
        .Delayed(delay)
        .Unscaled()
        .OnComplete(std::move(onComplete))
        .AsTask();
}

// Gives the tween itself, so that the caller can keep it and kill it.
engine::Tween UIHelper::TweenUIElementColor(Ref<engine::Image> image, Color targetColor, float duration, float delay,
                                            Callback<> onComplete, engine::Ease ease) {
    return engine::TweenValue(image, &engine::Image::Color, &engine::Image::SetColor, targetColor, duration)
        .Eased(ease)
        .Delayed(delay)
        .Unscaled()
        .OnComplete(std::move(onComplete));
}

}  // namespace ui
