#pragma once

#include "engine/canvas/pointer_event.h"
#include "frame/prelude.h"

namespace lobby {

/// Takes every kind of pointer event in the world. What a derived class does not answer goes on to `childListener`.
class EventSystemListener : public Component,
                            public engine::PressListener,
                            public engine::HoverListener,
                            public engine::DragListener,
                            public engine::WheelListener {
public:
    void OnPointerClick(const engine::PointerEvent& event) override;
    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;
    void OnPointerEnter(const engine::PointerEvent& event) override;
    void OnPointerExit(const engine::PointerEvent& event) override;
    void OnDrag(const engine::PointerEvent& event) override;
    void OnWheel(const engine::PointerEvent& event) override;

    Ref<EventSystemListener> childListener;
    ENGINE_FIELDS(EventSystemListener, Component, childListener)
};

}  // namespace lobby
