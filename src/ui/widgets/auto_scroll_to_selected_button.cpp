/*
 * Scrolls a view so that a button of its content becomes visible. A click, or the selected button
 * after `Initialize`, is turned by `FocusPosition` into a normalized target, from which a duration
 * is worked out, and `Move` then eases there frame by frame. One move runs at a time, since each
 * new one stops the routines before it. The scroll view's own settings are kept from creation, so
 * that dragging can be locked during a move and given back after it.
 */
#include "ui/widgets/auto_scroll_to_selected_button.h"

#include "engine/canvas/layout.h"
#include "engine/canvas/scroll_view.h"
#include "engine/canvas/ui_rect.h"
#include "engine/core/register.h"
#include "ui/widgets/universal_button.h"

namespace ui {

ENGINE_REGISTER(AutoScrollToSelectedButton)

namespace {

constexpr float ShortestMove = 0.05f;  // seconds; anything quicker jumps

}  // namespace

void AutoScrollToSelectedButton::OnCreated() {
    _scrollRect = Node().Get<engine::ScrollView>();
    _scrollWindow = Node().Get<engine::UiRect>();
    _wasHorizontal = _scrollRect->Horizontal();
    _wasVertical = _scrollRect->Vertical();
    _wasScrollSensitivity = _scrollRect->Sensitivity();
}

void AutoScrollToSelectedButton::Initialize() {
    // Detaches from the old buttons first, so that calling this again does not handle one click
    // twice.
    for (const auto& button : _buttons) {
        if (button) button->OnClickEvent.Remove(this);
    }
    if (_autoScrollToButtons) {
        _buttons = ScrollContent().Node().GetAllInChildren<UniversalButton>();
        for (const auto& button : _buttons)
            button->OnClickEvent.Add({this, &AutoScrollToSelectedButton::ButtonClicked});
    }
    if (IsActiveAndEnabled()) StartRoutine(ScrollToSelected());
}

Task<> AutoScrollToSelectedButton::ScrollToSelected() {
    co_await engine::EndOfFrame();
    engine::RebuildLayout(ScrollContent());  // the frame's own layout is still to come
    const auto selected =
        std::ranges::find_if(_buttons, [](const auto& button) { return button && button->Selected(); });
    if (selected != _buttons.end()) ButtonClicked(**selected);
}

void AutoScrollToSelectedButton::ButtonClicked(UniversalButton& button) {
    Scroll(button.RectTransform());
}

void AutoScrollToSelectedButton::Scroll(Vector2 position) {
    // Turns the normalized distance into content units and divides by the speed. With content 1000
    // high in a window of 400 and equal widths, going from 1 to 0.5 covers 0.5 * 600 = 300 units,
    // which takes 1 second at the default speed of 300.
    Scroll(position, glm::length((position - _scrollRect->NormalizedPosition()) * Travel()) / _scrollSpeed);
}

void AutoScrollToSelectedButton::Scroll(Vector2 position, float duration) {
    if (_disableDragWhileTweening) LockScrollability();
    StopRoutines();
    StartRoutine(Move(_scrollRect->NormalizedPosition(), position, duration));
}

Task<> AutoScrollToSelectedButton::Move(Vector2 startPos, Vector2 targetPos, float duration) {
    // Durations under `ShortestMove` skip the loop, which also keeps a zero from reaching the
    // division in `EaseVector`.
    for (float time = 0; duration >= ShortestMove && time < duration;) {
        time += Clock::Delta();
        _scrollRect->SetNormalizedPosition(EaseVector(time, startPos, targetPos - startPos, duration));
        co_await engine::NextFrame();
    }
    // The last step of the loop can run past the duration, so the exact target is set here. For a
    // jump this is the whole move.
    _scrollRect->SetNormalizedPosition(targetPos);
    if (_disableDragWhileTweening) RestoreScrollability();
}

void AutoScrollToSelectedButton::OnDrag(const engine::PointerEvent&) {
    if (!_disableDragWhileTweening) CancelScroll();
}

void AutoScrollToSelectedButton::LockScrollability() {
    _scrollRect->SetHorizontal(false);
    _scrollRect->SetVertical(false);
    _scrollRect->SetSensitivity(0);
}

void AutoScrollToSelectedButton::RestoreScrollability() {
    _scrollRect->SetHorizontal(_wasHorizontal);
    _scrollRect->SetVertical(_wasVertical);
    _scrollRect->SetSensitivity(_wasScrollSensitivity);
}

engine::UiRect& AutoScrollToSelectedButton::ScrollContent() const {
    return *Node().Get<engine::ScrollView>()->Content();
}

Vector2 AutoScrollToSelectedButton::Travel() const {
    return ScrollContent().Size() - _scrollWindow->Size();
}

Vector2 AutoScrollToSelectedButton::FocusPosition(const engine::UiRect& target) const {
    const auto offsetOf = _focusType == FocusType::CENTER ? GetCenterOffset : GetBorderlineOffset;
    const engine::Rect content = ScrollContent().LocalRect();
    const engine::Rect place = target.RectIn(ScrollContent().Node());
    const Vector2 window = _scrollWindow->Size();
    const Vector2 travel = Travel();

    // Distances run from the content's top left corner.
    Vector2 position = _scrollRect->NormalizedPosition();
    // Uses the stored flag because `LockScrollability` may have switched the live one off. An axis
    // on which the content fits its window has no travel and is left alone, which also avoids
    // dividing by zero.
    if (_wasHorizontal && travel.x > 0) {
        position.x -=
            offsetOf(place.Min().x - content.Min().x, position.x * travel.x, place.width, window.x) / travel.x;
    }
    if (_wasVertical && travel.y > 0) {
        // Vertically 1 is the top, hence the `1 -` and the sign opposite to the horizontal case.
        // With content 1000, window 400 and the view at the top, a button 100 high that starts at
        // 700 gives the border offset 400 - 800 = -400, so the position becomes 1 - 400 / 600,
        // about 0.33.
        position.y +=
            offsetOf(content.Max().y - place.Max().y, (1 - position.y) * travel.y, place.height, window.y) / travel.y;
    }
    // Centring a button near an end asks for more than the content can scroll, so the result is
    // held to the valid range.
    return glm::clamp(position, 0.f, 1.f);
}

Vector2 AutoScrollToSelectedButton::EaseVector(float currentTime, Vector2 start, Vector2 change, float duration) {
    // Starts fast and slows down: halfway through the time, (-0.5)^5 + 1 gives about 0.97 of the
    // change.
    return start + change * (std::pow(currentTime / duration - 1, 5.f) + 1);
}

float AutoScrollToSelectedButton::GetBorderlineOffset(float position, float listAnchorPosition, float targetLength,
                                                      float maskLength) {
    // Positive when the target starts before the window, negative when it ends beyond it, and zero
    // when it is wholly inside, so a visible button causes no movement.
    if (position < listAnchorPosition) return listAnchorPosition - position;
    return std::min(0.f, listAnchorPosition + maskLength - (position + targetLength));
}

float AutoScrollToSelectedButton::GetCenterOffset(float position, float listAnchorPosition, float targetLength,
                                                  float maskLength) {
    // The window's middle minus the target's middle. A window of 400 at 0 and a target of 100 at
    // 700 give 200 - 750 = -550.
    return maskLength / 2 + listAnchorPosition - (targetLength / 2 + position);
}

}  // namespace ui
