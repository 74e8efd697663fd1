#pragma once

#include "engine/canvas/canvas_element.h"
#include "engine/canvas/pointer_event.h"
#include "engine/core/signal.h"

namespace engine {

/// Shows a value in a range by stretching a fill and moving a handle across their parents. It is a plain bar until it
/// is made interactable.
class Slider final : public CanvasElement, public PressListener, public DragListener {
public:
    float Value() const { return _value; }
    /// Clamps to the range.
    void SetValue(float value);
    float Min() const { return _min; }
    float Max() const { return _max; }
    void SetRange(float min, float max);
    float NormalizedValue() const { return InverseLerp(_min, _max, _value); }

    Signal<float> Changed;

    bool DragsAtOnce() const override { return true; }
    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;

    void OnEnabled() override { Show(); }
    /// Keeps the bar right when a clip animates the value.
    void OnFieldsSet() {
        if (IsActiveAndEnabled()) Show();
    }

private:
    void Show();

    Ref<engine::UiRect> _fill;
    Ref<engine::UiRect> _handle;
    float _min = 0.f;
    float _max = 1.f;
    float _value = 0.f;
    bool _vertical = false;
    bool _interactable = false;
    ENGINE_FIELDS(Slider, CanvasElement, _fill, _handle, _min, _max, _value, _vertical, _interactable)
};

}  // namespace engine
