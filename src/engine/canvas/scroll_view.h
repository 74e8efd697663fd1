#pragma once

#include "engine/canvas/canvas_element.h"
#include "engine/canvas/pointer_event.h"

namespace engine {

/// Moves its content behind a viewport by drag and wheel. The content glides on after a fling and springs back when
/// pulled past an end, both in unscaled time. Clipping is the job of a `ClipMask` on the viewport.
class ScrollView final : public CanvasElement, public DragListener, public WheelListener {
public:
    Ref<engine::UiRect> Content() const { return _content; }
    /// The view's own rectangle when no viewport was named.
    engine::UiRect& Viewport() const;
    bool Horizontal() const { return _horizontal; }
    void SetHorizontal(bool scrolls) { _horizontal = scrolls; }
    bool Vertical() const { return _vertical; }
    void SetVertical(bool scrolls) { _vertical = scrolls; }
    /// Canvas units per notch of the wheel.
    float Sensitivity() const { return _sensitivity; }
    void SetSensitivity(float sensitivity) { _sensitivity = sensitivity; }

    /// (0, 0) shows the content's bottom left corner and (1, 1) its top right. Along an axis where the content fits,
    /// it reads 0 and every value puts the content where its pivot aligns it.
    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    void SetNormalizedPosition(int axis, float position);
    void StopMovement() { _velocity = {0, 0}; }

    void OnDragBegin(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent& event) override;
    void OnWheel(const PointerEvent& event) override;
    void OnLateUpdate() override;

private:
    void OnDisabled() override;
    Vector2 Axes() const { return {_horizontal ? 1 : 0, _vertical ? 1 : 0}; }
    /// The anchored positions at which the content leaves no gap in the viewport.
    Rect Travel() const;
    void Glide(float seconds);

    Ref<engine::UiRect> _content;
    Ref<engine::UiRect> _viewport;
    bool _horizontal = false;
    bool _vertical = true;
    float _sensitivity = 120.f;

    std::optional<int> _finger;
    Vector2 _grip{0, 0};  // from the finger to the content's position
    Vector2 _lastPosition{0, 0};
    Vector2 _velocity{0, 0};
    ENGINE_FIELDS(ScrollView, CanvasElement, _content, _viewport, _horizontal, _vertical, _sensitivity)
};

}  // namespace engine
