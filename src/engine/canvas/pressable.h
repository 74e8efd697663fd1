#pragma once

#include <memory>
#include <string>

#include "engine/canvas/canvas_element.h"
#include "engine/canvas/pointer_event.h"
#include "engine/core/signal.h"

namespace engine {

class Image;
struct Sprite;

/// How a pressable shows that it is held.
enum class PressFeedback {
    None,
    Shade,      // it darkens, with all below it
    Sink,       // it darkens and shrinks a little
    Sprites,    // its image takes the sprite of its state
    Animation,  // the state graph on its object gets the trigger of its state
};
ENGINE_ENUM(PressFeedback, None, Shade, Sink, Sprites, Animation)

/// A state without a sprite shows the image's own.
struct PressSprites {
    std::shared_ptr<const Sprite> Highlighted, Pressed, Disabled;
    ENGINE_RECORD(PressSprites, Highlighted, Pressed, Disabled)
};

/// An empty name sets no trigger.
struct PressTriggers {
    std::string Normal = "Normal", Highlighted = "Highlighted", Pressed = "Pressed", Disabled = "Disabled";
    ENGINE_RECORD(PressTriggers, Normal, Highlighted, Pressed, Disabled)
};

/// Makes its object a button: it takes presses, shows them, and reports clicks while it is interactable.
class Pressable final : public CanvasElement, public PressListener, public HoverListener {
public:
    /// Its own flag.
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    /// Its own flag and those of all groups above it.
    bool IsInteractable() const;
    bool IsPressed() const { return _pressed; }

    /// The image that was named, else the one on its own object.
    Ref<engine::Image> Image() const;
    PressFeedback Feedback() const { return _feedback; }
    PressSprites& Sprites() { return _sprites; }
    PressTriggers& Triggers() { return _triggers; }

    Signal<> Clicked;

    void Modify(Paint& paint) const override;
    void OnPointerDown(const PointerEvent&) override { _pressed = true; }
    void OnPointerUp(const PointerEvent&) override { _pressed = false; }
    void OnPointerClick(const PointerEvent&) override;
    void OnPointerEnter(const PointerEvent&) override { _hovered = true; }
    void OnPointerExit(const PointerEvent&) override { _hovered = false; }
    void OnUpdate() override;

private:
    enum class State { Normal, Highlighted, Pressed, Disabled };

    void OnDisabled() override;
    void Show(State state);

    bool _interactable = true;
    PressFeedback _feedback = PressFeedback::Sink;
    Ref<engine::Image> _image;
    PressSprites _sprites;
    PressTriggers _triggers;

    bool _pressed = false;
    bool _hovered = false;
    State _shown = State::Normal;
    float _depth = 0.f;  // 0 at rest, 1 fully sunk
    ENGINE_FIELDS(Pressable, CanvasElement, _interactable, _feedback, _image, _sprites, _triggers)
};

}  // namespace engine
