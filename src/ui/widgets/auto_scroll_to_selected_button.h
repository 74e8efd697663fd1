#pragma once

#include "engine/canvas/pointer_event.h"
#include "frame/prelude.h"

namespace engine {
class ScrollView;
class UiRect;
}  // namespace engine

namespace ui {

class UniversalButton;

enum class FocusType { BORDER_LINE, CENTER };
ENGINE_ENUM(FocusType, BORDER_LINE, CENTER)

/// Sits beside a scroll view and brings the selected or clicked button of its content into view.
class AutoScrollToSelectedButton final : public Component, public engine::DragListener {
public:
    /// Call again whenever the buttons have changed.
    void Initialize();
    void ButtonClicked(UniversalButton& button);

    /// Positions are normalized. Without a duration the content moves at `_scrollSpeed`.
    void Scroll(const engine::UiRect& target) { Scroll(FocusPosition(target)); }
    void Scroll(const engine::UiRect& target, float duration) { Scroll(FocusPosition(target), duration); }
    void Scroll(Vector2 position);
    void Scroll(Vector2 position, float duration);
    void CancelScroll() { StopRoutines(); }
    void LockScrollability();
    void RestoreScrollability();
    engine::UiRect& ScrollContent() const;

    static Vector2 EaseVector(float currentTime, Vector2 start, Vector2 change, float duration);
    static float GetBorderlineOffset(float position, float listAnchorPosition, float targetLength, float maskLength);
    static float GetCenterOffset(float position, float listAnchorPosition, float targetLength, float maskLength);

    void OnCreated() override;
    void OnDrag(const engine::PointerEvent& event) override;

private:
    Vector2 FocusPosition(const engine::UiRect& target) const;
    /// How much larger the content is than its window.
    Vector2 Travel() const;
    Task<> ScrollToSelected();
    Task<> Move(Vector2 startPos, Vector2 targetPos, float duration);

    FocusType _focusType = FocusType::BORDER_LINE;
    float _scrollSpeed = 300.f;
    bool _disableDragWhileTweening = false;
    bool _autoScrollToButtons = true;

    float _wasScrollSensitivity = 0.f;
    bool _wasHorizontal = false;
    bool _wasVertical = false;
    Ref<engine::ScrollView> _scrollRect;
    Ref<engine::UiRect> _scrollWindow;
    std::vector<Ref<UniversalButton>> _buttons;
    ENGINE_FIELDS(AutoScrollToSelectedButton, Component, _focusType, _scrollSpeed, _disableDragWhileTweening,
                  _autoScrollToButtons)
};

}  // namespace ui
