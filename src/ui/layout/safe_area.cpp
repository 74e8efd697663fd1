/*
 * Turns the screen's safe area into anchors, and opens the sides that are switched off up to the
 * screen's edge. Enabling, an orientation event and each switch lead to the same calculation. The
 * derived classes decide whether it may run and which turn to assume when the device reports none.
 */
#include "ui/layout/safe_area.h"

#include "engine/canvas/ui_rect.h"
#include "engine/core/register.h"
#include "engine/platform/screen.h"
#include "frame/events/common_events.h"
#include "frame/events/global_event_manager.h"
#include "frame/services/device_helper.h"

namespace ui {
namespace {

using engine::Screen;

constexpr int LeftTurn = 1;
constexpr int HalfTurn = 2;
constexpr int RightTurn = 3;

// Quarter turns counter-clockwise from upright; empty for an orientation other than these four, so
// that the caller falls back on its assumption.
std::optional<int> ReportedTurns() {
    using enum engine::DeviceOrientation;
    switch (Screen::CurrentMetrics().Orientation) {
        case Portrait:
            return 0;
        case LandscapeLeft:
            return LeftTurn;
        case PortraitUpsideDown:
            return HalfTurn;
        case LandscapeRight:
            return RightTurn;
        default:
            return std::nullopt;
    }
}

}  // namespace

ENGINE_REGISTER(SafeAreaFitter)
ENGINE_REGISTER(SafeAreaCanvas)
ENGINE_REGISTER(SafeAreaRect)

void SafeAreaFitter::OnEnabled() {
    events::GlobalEventManager::Subscribe<events::OrientationChangedEvent>(*this);
    ApplySafeArea();
}

void SafeAreaFitter::OnDisabled() {
    events::GlobalEventManager::Unsubscribe(*this);
}

// `side` refers to one of the four fields, so it has to be stored before the anchors are worked
// out from them.
void SafeAreaFitter::Switch(bool& side, bool use) {
    side = use;
    ApplySafeArea();
}

void SafeAreaFitter::ApplySafeArea() {
    using enum SafeAreaSide;
    if (!_safeAreaTransform || !MayApply()) return;
    // Anchors are shares of the screen: a safe area that ends at 1900 on a screen 2000 high gives
    // a top anchor of 0.95.
    Vector2 min = Screen::SafeArea().Min() / Screen::Size();
    Vector2 max = Screen::SafeArea().Max() / Screen::Size();
    const auto open = [&](SafeAreaSide ofDevice) {
        // The switch belongs to a side of the device, but the anchor to open is the one on the
        // side of the screen where it is now.
        const SafeAreaSide side = GetSideWithOrientation(ofDevice);
        if (side == Top) max.y = 1.f;
        if (side == Left) min.x = 0.f;
        if (side == Bottom) min.y = 0.f;
        if (side == Right) max.x = 1.f;
    };
    if (!_useSafeAreaOnLeft) open(Left);
    if (!_useSafeAreaOnRight) open(Right);
    if (!_useSafeAreaOnTop) open(Top);
    if (!_useSafeAreaOnBottom) open(Bottom);
    _safeAreaTransform->SetAnchors(min, max);
}

SafeAreaFitter::SafeAreaSide SafeAreaFitter::GetSideWithOrientation(SafeAreaSide side) const {
    // Relies on the enum's counter-clockwise order. After one turn the device's left, 1, is at the
    // screen's bottom, 2, and its right, 3, wraps round to the top, 0.
    return static_cast<SafeAreaSide>((static_cast<int>(side) + ReportedTurns().value_or(AssumedTurns())) % 4);
}

int SafeAreaCanvas::AssumedTurns() const {
    if (helpers::DeviceHelper::Orientation() == helpers::MobileOrientation::Portrait) return 0;
    return _assumesLandscapeLeft ? LeftTurn : RightTurn;
}

}  // namespace ui
