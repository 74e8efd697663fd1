/*
 * Listens for bubble events and shows the text in the bubble of the requested kind, driven by one
 * routine that scales the root. Showing a new line collapses the bubble first, which also stops
 * the earlier routine and its tweens.
 */
#include "ui/windows/hero_bubble_ui.h"

#include "engine/core/register.h"
#include "engine/tween/node_tweens.h"
#include "frame/events/global_event_manager.h"
#include "ui/widgets/localized_text.h"

namespace ui {

ENGINE_REGISTER(TextBubbleUI)
ENGINE_REGISTER(HeroBubbleUI)
ENGINE_OPERATION(HeroBubbleUI, ShowBubble1)
ENGINE_OPERATION(HeroBubbleUI, ShowBubble2)
ENGINE_OPERATION(HeroBubbleUI, ShowBubble3)

void TextBubbleUI::SetText(const std::string& textId) {
    _text->Initialize(textId);
}

void HeroBubbleUI::Initialize() {
    Collapse();
    if (_subscription) return;
    _subscription =
        events::GlobalEventManager::Listen<events::ShowHeroBubbleEvent>([self = Ref(this)](const auto& event) {
            // The listener holds a reference that it tests, so an event that arrives after the
            // bubble is gone does nothing.
            if (self) self->ShowBubble(event.BubbleType, event.TextId);
        });
}

void HeroBubbleUI::ShowBubble(configs::HeroBubbleType type, const std::string& textId) {
    if (_bubbles.empty()) return;
    const Ref<TextBubbleUI> chosen = GetBubbleByType(type);
    for (const auto& [kind, bubble] : _bubbles) {
        // Comparing bubbles, not kinds, keeps the fallback bubble visible when the requested kind
        // is missing.
        if (bubble) bubble->SetActive(bubble == chosen);
    }
    chosen->SetText(textId);
    // Under an inactive node the text is set, but no timeline starts.
    if (!Node().IsActiveInHierarchy()) return;
    Collapse();
    StartRoutine(RunTimeline());
}

Ref<TextBubbleUI> HeroBubbleUI::GetBubbleByType(configs::HeroBubbleType type) const {
    return _bubbles.contains(type) ? _bubbles.at(type) : _bubbles.begin()->second;
}

Task<> HeroBubbleUI::RunTimeline() {
    using engine::Axis;
    // This tween is not awaited, so the show time includes it: with 0.5 and 3 seconds, closing
    // starts at 3, takes 0.25, and the routine ends at 3.5.
    engine::TweenScale(_root, Axis::Y, 1.f, _animateTime).Eased(engine::Ease::OutBack, 1.f);
    co_await engine::Delay(_showTime);
    for (const Axis axis : {Axis::X, Axis::Y}) engine::TweenScale(_root, axis, 0.f, _animateTime / 2);
    co_await engine::Delay(_animateTime);
    Collapse();
}

void HeroBubbleUI::OnLateUpdate() {
    const SceneObject* speaker = Node().Parent();
    const bool mirrored = speaker && speaker->WorldScale().x < 0.f;
    Vector3 scale = Node().LocalScale();
    // The flip happens only when the signs differ; otherwise it would turn the text every frame.
    if ((scale.x < 0.f) == mirrored) return;
    scale.x = -scale.x;
    Node().SetLocalScale(scale);
}

void HeroBubbleUI::Collapse() {
    StopRoutines();
    engine::Tween::KillAllOf(_root);
    // Closing shrinks X as well, so X goes back to 1 here and opening has to grow Y alone.
    _root->SetLocalScale({1, 0, 1});
}

}  // namespace ui
