/*
 * Keeps scrolling along one axis switched on only while the content is at least as long as its
 * container. UpdateScroller measures both rectangles, remembers the sizes and sets the scroll view
 * to match. It runs on enabling, on an orientation event and whenever OnUpdate finds a size that
 * differs from the remembered one.
 */
#include "ui/widgets/disable_scroll_when_fits.h"

#include "engine/canvas/scroll_view.h"
#include "engine/canvas/ui_rect.h"
#include "engine/core/register.h"
#include "frame/events/common_events.h"
#include "frame/events/global_event_manager.h"

namespace ui {

ENGINE_REGISTER(DisableScrollWhenFits)

namespace {

bool IsSame(Vector2 a, Vector2 b) {
    return engine::Approximately(a.x, b.x) && engine::Approximately(a.y, b.y);
}

}  // namespace

Vector2 DisableScrollWhenFits::GetRectTransformSize(const engine::UiRect& rect) {
    return rect.Size();
}

void DisableScrollWhenFits::OnEnabled() {
    UpdateScroller();
    events::GlobalEventManager::Subscribe<events::OrientationChangedEvent>(*this);
}

void DisableScrollWhenFits::OnDisabled() {
    events::GlobalEventManager::Unsubscribe(*this);
}

// Sizes are compared approximately, so rounding noise does not touch the scroll view every frame.
void DisableScrollWhenFits::OnUpdate() {
    if (!IsSame(GetRectTransformSize(*_contentRect), _contentSize) ||
        !IsSame(GetRectTransformSize(*_containerRect), _containerSize)) {
        UpdateScroller();
    }
}

void DisableScrollWhenFits::UpdateScroller() {
    _contentSize = GetRectTransformSize(*_contentRect);
    _containerSize = GetRectTransformSize(*_containerRect);
    const int axis = _vertical ? 1 : 0;
    // Content of 300 in a container of 400 stops scrolling; at 400 it still scrolls.
    const bool scrolls = _contentSize[axis] >= _containerSize[axis];
    const auto scroll = Node().Get<engine::ScrollView>();
    _vertical ? scroll->SetVertical(scrolls) : scroll->SetHorizontal(scrolls);
    // Content left part-way along could no longer be dragged back, so it is put at 0.
    if (!scrolls) scroll->SetNormalizedPosition(axis, 0);
}

}  // namespace ui
