/*
 * Passes the joystick's axes and subscriptions through; with no joystick both axes read 0, which
 * also makes `IsComplete` true.
 */
#include "characters/base/character_input_base.h"

#include "engine/canvas/joystick.h"

namespace core {

float JoystickInput::GetHorizontal() const {
    return _joystick ? _joystick->Horizontal() : 0.f;
}

float JoystickInput::GetVertical() const {
    return _joystick ? _joystick->Vertical() : 0.f;
}

bool JoystickInput::IsAnyWASD() const {
    // Compares the squared length, so a tilt counts from 0.00001 upwards, whatever its direction.
    return engine::SquaredLength(GetInputXY()) >= 1e-10f;
}

void JoystickInput::Subscribe(Ref<engine::IInputSubscriber> subscriber) {
    if (_joystick) _joystick->Subscribe(subscriber);
}

void JoystickInput::Unsubscribe(Ref<engine::IInputSubscriber> subscriber) {
    if (_joystick) _joystick->Unsubscribe(subscriber);
}

}  // namespace core
