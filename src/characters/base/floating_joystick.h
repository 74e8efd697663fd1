#pragma once

#include "engine/canvas/joystick.h"
#include "frame/prelude.h"

namespace engine {
class UiGroup;
}

namespace core {

/// A joystick that jumps under the finger, and is drawn only while held and only if the player's settings ask for it.
class FloatingJoystick final : public engine::Joystick {
public:
    void OnStarted() override;
    void OnPointerDown(const engine::PointerEvent& event) override;

private:
    void Release() override;
    void SetActiveView(bool isActive);

    Ref<engine::UiGroup> viewGroup;

    ENGINE_FIELDS(FloatingJoystick, engine::Joystick, viewGroup)
};

}  // namespace core
