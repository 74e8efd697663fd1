#pragma once

#include "engine/tween/tween.h"
#include "frame/prelude.h"

namespace engine {
class Image;
}

namespace ui {

/// Tweens for the interface, which go on while the game is paused.
struct UIHelper final {
    /// Moves the node's local position.
    static Task<> TweenUIElementPosition2(Ref<SceneObject> node, Vector3 newPos, engine::Ease ease, float duration,
                                          float delay, Callback<> onComplete);
    static engine::Tween TweenUIElementColor(Ref<engine::Image> image, Color targetColor, float duration, float delay,
                                             Callback<> onComplete, engine::Ease ease);
};

}  // namespace ui
