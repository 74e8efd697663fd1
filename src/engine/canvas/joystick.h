#pragma once

#include <vector>

#include "engine/canvas/canvas_element.h"
#include "engine/canvas/pointer_event.h"

namespace engine {

/// Told when a finger takes hold of a joystick and when it lets go.
class IInputSubscriber {
public:
    virtual void OnInputStarted() = 0;
    virtual void OnInputFinished() = 0;

protected:
    ~IInputSubscriber() = default;
};

enum class JoystickAxes { Both, Horizontal, Vertical };
ENGINE_ENUM(JoystickAxes, Both, Horizontal, Vertical)

/// Turns a finger's distance from the centre of a background into a stick value no longer than 1. The background is
/// a child of the joystick's object, and the handle a centred child of the background. The finger that landed last
/// steers.
class Joystick : public CanvasElement, public PressListener, public DragListener {
public:
    float Horizontal() const { return Direction().x; }
    float Vertical() const { return Direction().y; }
    Vector2 Direction() const;

    void Subscribe(Ref<IInputSubscriber> subscriber);
    void Unsubscribe(Ref<IInputSubscriber> subscriber);

    bool DragsAtOnce() const override { return true; }
    /// Steers from the touch itself, then tells the subscribers that input has started.
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

protected:
    void OnStarted() override;
    /// A finger that is down while the joystick is hidden never reports its release, so hiding lets go for it.
    void OnDisabled() override;
    /// Runs once whenever the steering finger is lost, for whatever reason.
    virtual void Release();

    engine::UiRect& Background() const { return *_background; }
    /// The anchored position that puts the background's pivot under a screen point.
    Vector2 ScreenPointToAnchoredPosition(Vector2 screenPoint) const;

private:
    void Notify(void (IInputSubscriber::*event)());

    Ref<engine::UiRect> _background;
    Ref<engine::UiRect> _handle;
    float _handleRange = 1.f;  // in radii of the background
    float _deadZone = 0.f;     // likewise
    JoystickAxes _axes = JoystickAxes::Both;
    bool _snapX = false;
    bool _snapY = false;

    Vector2 _value{0, 0};
    std::optional<int> _finger;
    std::vector<Ref<IInputSubscriber>> _subscribers;
    ENGINE_FIELDS(Joystick, CanvasElement, _background, _handle, _handleRange, _deadZone, _axes, _snapX, _snapY)
};

}  // namespace engine
