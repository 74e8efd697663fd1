#pragma once

#include "frame/prelude.h"

namespace engine {
class IInputSubscriber;
class Joystick;
}  // namespace engine

namespace core {

/// Where the hero's steering comes from: a stick with two axes.
class CharacterInputBase {
public:
    virtual ~CharacterInputBase() = default;

    virtual float GetHorizontal() const = 0;
    virtual float GetVertical() const = 0;
    /// No direction is being given.
    virtual bool IsComplete() const = 0;
    virtual bool IsAnyWASD() const = 0;
    virtual void Subscribe(Ref<engine::IInputSubscriber> subscriber) = 0;
    virtual void Unsubscribe(Ref<engine::IInputSubscriber> subscriber) = 0;
    virtual void Update() {}

    Vector2 GetInputXY() const { return {GetHorizontal(), GetVertical()}; }
};

/// Reads the joystick of the heads-up display. Without one there is no input.
class JoystickInput final : public CharacterInputBase {
public:
    explicit JoystickInput(Ref<engine::Joystick> joystick) : _joystick(joystick) {}

    float GetHorizontal() const override;
    float GetVertical() const override;
    bool IsComplete() const override { return !IsAnyWASD(); }
    bool IsAnyWASD() const override;
    void Subscribe(Ref<engine::IInputSubscriber> subscriber) override;
    void Unsubscribe(Ref<engine::IInputSubscriber> subscriber) override;

private:
    Ref<engine::Joystick> _joystick;
};

}  // namespace core
