#include "battle/camera/navigation_arrow.h"

#include "battle/camera/camera_follow.h"
#include "engine/core/register.h"
#include "frame/utils/geometry_helper.h"

namespace core {

ENGINE_REGISTER(NavigationArrow)

namespace {

/// How far outside the view the node must be for its arrow to show.
constexpr float OuterPadding = 0.7f;
/// How far inside the view the arrow stands: clear of the bars at the top and the bottom.
constexpr float InnerPaddingX = 0.9f;
constexpr float InnerPaddingY = 1.8f;

engine::Rect Grown(const engine::Rect& rect, Vector2 padding) {
    return engine::Rect::FromCorners(rect.Min() - padding, rect.Max() + padding);
}

}  // namespace

void NavigationArrow::SetVisible(bool visible, bool force) {
    if (visible == _visible && !force) return;
    _visible = visible;
    _root->SetActive(visible);
}

void NavigationArrow::OnLateUpdate() {
    const Ref<CameraFollow> camera = CameraFollow::Current();
    if (!camera || !camera->Camera()) return;
    camera->Follow();

    const engine::Rect view = camera->View();
    const Vector2 position = Node().Position2D();
    if (Grown(view, Vector2(OuterPadding)).Contains(position)) {
        SetVisible(false);
        return;
    }

    const engine::Rect track = Grown(view, {-InnerPaddingX, -InnerPaddingY});
    const auto hit = helpers::GeometryHelper::RayToRectIntersection(view.Center(), position, track);
    if (!hit) return;
    SetVisible(!_limitDistance || engine::Length(position - *hit) <= _maxDistance);
    if (!_visible) return;
    _root->SetPosition(engine::ToVector3(*hit, Node().Position().z));
    _root->SetAngle(engine::AngleOf(position - view.Center()));
}

}  // namespace core
