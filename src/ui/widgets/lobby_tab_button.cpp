/*
 * Animates a tab between its selected and unselected looks, and into the bar when it first
 * appears. A change of state swaps the background at once, then tweens the icon's scale and
 * height, the tab's flexible width and its scale together. The label stays hidden until the icon
 * has finished moving.
 */
#include "ui/widgets/lobby_tab_button.h"

#include "engine/canvas/image.h"
#include "engine/canvas/layout_hint.h"
#include "engine/core/register.h"
#include "engine/tween/node_tweens.h"
#include "ui/widgets/localized_text.h"

namespace ui {

ENGINE_REGISTER(LobbyTabButton)

void LobbyTabButton::OnStarted() {
    SetLabelActive(false);
}

void LobbyTabButton::SetSelectState(bool select) {
    // The state starts as unselected, so a first call with false changes nothing.
    if (std::exchange(isSelected, select) == select) return;
    const std::size_t look = select ? 1 : 0;
    SetLabelActive(false);
    _tabBackground->SetSprite(_tabBackImages[look]);

    SceneObject& icon = Icon()->Node();
    // A quick second choice takes over from the first, which would otherwise show its label late.
    engine::Tween::KillAllOf(icon);
    engine::TweenScale(icon, Vector3(select ? _selectScale : _unselectScale), _animateTime);
    // In the parent's space, since the whole bar may be sliding in.
    const float height = icon.Parent()->InverseTransformPoint(UpPositions[look]->Position()).y;
    engine::TweenLocalPosition(icon, engine::Axis::Y, height, _animateTime / 2).OnComplete({this, [this, select] {
                                                                                                SetLabelActive(select);
                                                                                            }});
    // Flexible width is a share of the bar: by default a selected tab takes 1.5 parts against 1
    // for each unselected one.
    TweenWidth(select ? _selectTabValue : _unselectTabValue);
    engine::TweenScale(Node(), Vector3(1), _animateTime / 2);
}

// Scale and width both start at zero and take half of _animateTime, 0.2 s by default; the task
// ends with the width.
Task<> LobbyTabButton::ShowAnimated() {
    Show();
    Node().SetLocalScale({0, 1, 1});
    _layoutElement->SetFlexibleWidth(0);
    engine::TweenScale(Node(), Vector3(1), _animateTime / 2);
    co_await TweenWidth(_unselectTabValue);
}

engine::Tween LobbyTabButton::TweenWidth(float width) {
    return engine::TweenValue(_layoutElement, &engine::LayoutHint::FlexibleWidth, &engine::LayoutHint::SetFlexibleWidth,
                              width, _animateTime / 2);
}

}  // namespace ui
