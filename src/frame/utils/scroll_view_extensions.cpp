/*
 * Moves the content of a scroll view so that a given child can be seen. Snapping and its tween
 * share one calculation of the content's local position, made after a forced layout. Centring
 * instead measures the target in the viewport's space and turns its offset into a change of
 * normalized position, which is a share of the distance the content can travel.
 */
#include "frame/utils/scroll_view_extensions.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/scroll_view.h"
#include "engine/canvas/ui_rect.h"
#include "engine/tween/node_tweens.h"
#include "frame/utils/transform_extensions.h"

namespace utils {

using engine::SceneObject;
using engine::ScrollView;

engine::Vector2 ScrollViewExtensions::GetSnapToPositionToBringChildIntoView(const ScrollView& view,
                                                                            const SceneObject& child, float xMax,
                                                                            float xMin) {
    // Positions are read right after this, so pending layout changes must be applied first.
    engine::Canvas::LayOutAll();
    // The content has to move opposite to the child: with the viewport at x 0, a child at x 300
    // asks for content at x -300.
    const engine::Vector3 position = -(view.Viewport().Node().LocalPosition() + child.LocalPosition());
    // The lower limit is applied last and so wins if the two conflict; y is not limited.
    return {std::max(xMin, std::min(xMax, position.x)), position.y};
}

void ScrollViewExtensions::SnapTo(const ScrollView& view, const SceneObject& child, float xMax, float xMin) {
    if (!view.Horizontal()) return;
    const float x = GetSnapToPositionToBringChildIntoView(view, child, xMax, xMin).x;
    SceneObject& content = view.Content()->Node();
    // Only x is replaced, so the content keeps its other coordinates.
    content.SetLocalPosition(TransformExtensions::WithX(content.LocalPosition(), x));
}

engine::Tween ScrollViewExtensions::TweenSnapTo(const ScrollView& view, const SceneObject& child, float duration,
                                                bool skip, engine::Callback<> callback, float xMax, float xMin) {
    const float end = GetSnapToPositionToBringChildIntoView(view, child, xMax, xMin).x;
    SceneObject& content = view.Content()->Node();
    // Content that has to move towards larger x is heading for its left end, normalized position
    // 0; otherwise it is heading for the right end, 1.
    const float edge = content.LocalPosition().x < end ? 0.f : 1.f;
    if (skip && std::abs(view.NormalizedPosition().x - edge) < 0.001f) {
        callback();
        return {};
    }
    return engine::TweenLocalPosition(content, engine::Axis::X, end, duration).OnComplete(std::move(callback));
}

float ScrollViewExtensions::NormalizeScrollDistance(const ScrollView& view, int axis, float distance) {
    if (axis < 0 || axis > 2) throw std::out_of_range("There is no such axis");
    const engine::UiRect& viewport = view.Viewport();
    // Measuring the content in the viewport's space puts both sizes in the same units before they
    // are subtracted.
    const engine::Bounds content = TransformExtensions::TransformBoundsTo(view.Content(), viewport.Node());
    const float travel = (content.Size() - engine::ToVector3(viewport.Size()))[axis];
    // Content 1000 wide in a viewport of 400 can travel 600, so a distance of 150 gives 0.25.
    // Content of exactly the viewport's size would divide by zero.
    return travel == 0 ? 0 : distance / travel;
}

void ScrollViewExtensions::ScrollToCenter(ScrollView& view, const engine::Ref<engine::UiRect>& target, float duration,
                                          engine::Callback<> callback) {
    if (!view.Horizontal() && !view.Vertical()) return;
    // A view that scrolls both ways is centred horizontally only.
    const int axis = view.Horizontal() ? 0 : 1;
    const engine::UiRect& viewport = view.Viewport();
    const engine::Bounds bounds = TransformExtensions::TransformBoundsTo(target, viewport.Node());
    const float offCenter = viewport.LocalRect().Center()[axis] - bounds.Center[axis];

    const auto get = [axis](const ScrollView& scroll) { return scroll.NormalizedPosition()[axis]; };
    const auto set = [axis](ScrollView& scroll, float position) { scroll.SetNormalizedPosition(axis, position); };
    // With a travel of 600, a target 150 to the right of the middle has offCenter -150 and a share
    // of -0.25; subtracting it moves the position forward by 0.25. The clamp stops at the
    // content's ends.
    const float end = engine::Clamp01(get(view) - NormalizeScrollDistance(view, axis, offCenter));
    if (duration > 0) {
        engine::TweenValue(&view, get, set, end, duration).OnComplete(std::move(callback));
    } else {
        set(view, end);
        // Without a duration the callback runs before this method returns, with the new position
        // already set.
        callback();
    }
}

}  // namespace utils
