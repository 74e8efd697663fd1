/*
 * Shows and hides the beam by scaling its visual along x, and stretches it from a start piece to
 * an end piece. The visible flag and the trigger switch at once, while the node stays active until
 * the closing fade completes.
 */
#include "skills/turret/turret_laser_view.h"

#include "engine/core/register.h"
#include "engine/physics/collider.h"
#include "engine/tween/node_tweens.h"

namespace core {

ENGINE_REGISTER(TurretLaserView)

namespace {

constexpr float FadeSeconds = 0.5f;

}  // namespace

void TurretLaserView::OnCreated() {
    if (_trigger) _trigger->SetEnabled(_isVisible);
}

void TurretLaserView::SetVisible(bool visible) {
    if (std::exchange(_isVisible, visible) == visible) return;
    // Full width is restored only on an inactive node; a beam shown again in mid-fade keeps its
    // present width and is tweened back to 1.
    if (visible && !Node().IsActiveSelf()) {
        _visual->SetLocalScale(Vector3(1.f));
        Node().SetActive(true);
    }
    if (_trigger) _trigger->SetEnabled(visible);
    _fade.Kill();
    _fade = engine::TweenScale(_visual, engine::Axis::X, visible ? 1.f : 0.f, FadeSeconds)
                .Eased(Curve::EaseInOut(0, 0, 1, 1))
                .OnComplete({this, [this] { Node().SetActive(_isVisible); }});
}

void TurretLaserView::SetLength(float length) {
    if (!_start || !_end || !_middle) return;
    // For a length of 10 and the default offset, the end sits 10 above the start and the middle 5
    // - 0.65 = 4.35 above it, scaled to 10.
    _end->SetLocalPosition(_start->LocalPosition() + Vector3(0.f, length, 0.f));
    _middle->SetLocalPosition(_start->LocalPosition() + Vector3(0.f, length / 2 + _middleOffset, 0.f));
    _middle->SetLocalScale({1.f, length, 1.f});
}

}  // namespace core
