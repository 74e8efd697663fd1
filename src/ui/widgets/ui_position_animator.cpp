/*
 * Tweens the object's anchored position, by the configured offset on start or to a given position
 * on request. Both need a UiRect on the object and throw std::logic_error without one.
 */
#include "ui/widgets/ui_position_animator.h"

#include "engine/canvas/ui_rect.h"
#include "engine/core/register.h"
#include "engine/tween/tween.h"

namespace ui {

using engine::UiRect;

ENGINE_REGISTER(UiPositionAnimator)

namespace {

Ref<UiRect> RectOf(const SceneObject& node) {
    if (const auto rect = node.Get<UiRect>()) return rect;
    throw std::logic_error(node.Name() + " has no recttransform");
}

}  // namespace

void UiPositionAnimator::OnStarted() {
    // From (10, 20) with an offset of (0, -50) it slides to (10, -30).
    Tween(RectOf(Node())->AnchoredPosition() + Vector2(XOffset, YOffset));
}

void UiPositionAnimator::Tween(Vector2 newPosition) {
    // Settings are read here, so later changes do not affect this slide.
    engine::TweenValue(RectOf(Node()), &UiRect::AnchoredPosition, &UiRect::SetAnchoredPosition, newPosition, Duration)
        .Delayed(Delay)
        .Eased(EaseType);
}

}  // namespace ui
