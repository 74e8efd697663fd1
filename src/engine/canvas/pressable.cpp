/*
 * Pointer downs, ups, enters and exits only set flags, and OnUpdate turns these into the chosen
 * feedback. Sprites and triggers go out through Show, while shading and sinking move a depth
 * between 0 and 1 that Modify applies to the paint.
 */
#include "engine/canvas/pressable.h"

#include "engine/animation/state_graph.h"
#include "engine/canvas/image.h"
#include "engine/canvas/ui_group.h"
#include "engine/canvas/ui_rect.h"
#include "engine/core/clock.h"
#include "engine/core/register.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

constexpr float SinkSeconds = 0.04f;
constexpr float RiseSeconds = 0.1f;
constexpr float SunkScale = 0.94f;
constexpr float SunkBrightness = 0.85f;

}  // namespace

ENGINE_REGISTER(Pressable)

bool Pressable::IsInteractable() const {
    return _interactable && UiGroup::AllowsInteraction(Node());
}

Ref<Image> Pressable::Image() const {
    return _image ? _image : Node().Get<engine::Image>();
}

void Pressable::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) Clicked.Emit();
}

void Pressable::OnUpdate() {
    if (_feedback == PressFeedback::Sprites || _feedback == PressFeedback::Animation) {
        Show(!IsInteractable() ? State::Disabled
             : _pressed        ? State::Pressed
             : _hovered        ? State::Highlighted
                               : State::Normal);
    } else if (_feedback != PressFeedback::None) {
        const bool sinks = _pressed && IsInteractable();
        // One step is the share of the full time that has passed: 0.01 s of pressing adds a
        // quarter of the depth, so sinking takes 0.04 s and rising 0.1 s.
        _depth = MoveTowards(_depth, sinks ? 1.f : 0.f, Clock::UnscaledDelta() / (sinks ? SinkSeconds : RiseSeconds));
    }
}

void Pressable::Show(State state) {
    const auto index = static_cast<std::size_t>(state);
    if (_feedback == PressFeedback::Sprites) {
        const std::array<std::shared_ptr<const Sprite>, 4> sprites{nullptr, _sprites.Highlighted, _sprites.Pressed,
                                                                   _sprites.Disabled};
        if (const auto image = Image()) image->SetOverrideSprite(sprites.at(index));
    } else if (const auto graph = Node().Get<StateGraph>(); graph && state != _shown) {
        const std::array triggers{_triggers.Normal, _triggers.Highlighted, _triggers.Pressed, _triggers.Disabled};
        // A trigger that an earlier state left unused could otherwise still fire later.
        for (const std::string& trigger : triggers) graph->ResetTrigger(trigger);
        graph->SetTrigger(triggers.at(index));
    }
    _shown = state;
}

// Sinking is only painted: it cannot fight a tween of the scale, nor pull the edge from under the finger.
void Pressable::Modify(Paint& paint) const {
    if (_depth <= 0) return;
    const float brightness = Lerp(1.f, SunkBrightness, _depth);
    paint.Tint = paint.Tint * Color{brightness, brightness, brightness};
    if (_feedback != PressFeedback::Sink) return;
    const float scale = Lerp(1.f, SunkScale, _depth);
    const Vector3 center = Node().TransformPoint(ToVector3(UiRect().LocalRect().Center()));
    Matrix4 shrink(scale);
    // Keeps the center in place: at scale 0.94 a center at 100 lands on 94 + 6. The new column
    // also puts the last element back to 1, which the constructor had set to the scale.
    shrink[3] = Vector4(center * (1 - scale), 1);
    paint.Distortion = paint.Distortion.value_or(Matrix4(1)) * shrink;
}

// A disabled listener gets no OnPointerUp or OnPointerExit, so without this it could come back
// pressed or hovered.
void Pressable::OnDisabled() {
    _pressed = _hovered = false;
    _depth = 0;
}

}  // namespace engine
