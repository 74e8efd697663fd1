#pragma once

#include "engine/core/math.h"
#include "engine/tween/tween.h"

namespace engine {
class SceneObject;
class ScrollView;
class UiRect;
}  // namespace engine

namespace utils {

/// Brings a child of a scroll view into view. `xMax` and `xMin` limit where the content may go.
struct ScrollViewExtensions final {
    static constexpr float NoLimit = std::numeric_limits<float>::max();

    /// The local position of the content that puts the child at the viewport's pivot.
    static engine::Vector2 GetSnapToPositionToBringChildIntoView(const engine::ScrollView& view,
                                                                 const engine::SceneObject& child, float xMax = NoLimit,
                                                                 float xMin = -NoLimit);
    /// Moves only a horizontal view.
    static void SnapTo(const engine::ScrollView& view, const engine::SceneObject& child, float xMax = NoLimit,
                       float xMin = -NoLimit);
    /// With `skip`, a view that is at the end it would move towards calls back at once and gives no tween.
    static engine::Tween TweenSnapTo(const engine::ScrollView& view, const engine::SceneObject& child, float duration,
                                     bool skip, engine::Callback<> callback = {}, float xMax = NoLimit,
                                     float xMin = -NoLimit);

    /// A distance as a share of how far the content can travel along the axis; 0 when it cannot.
    static float NormalizeScrollDistance(const engine::ScrollView& view, int axis, float distance);
    /// As near to the middle as the content's ends allow. A view that does not scroll never calls back.
    static void ScrollToCenter(engine::ScrollView& view, const engine::Ref<engine::UiRect>& target, float duration = 0,
                               engine::Callback<> callback = {});
};

}  // namespace utils
