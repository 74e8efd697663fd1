#pragma once

#include "frame/configs/hero_bubbles_config.h"

namespace events {

/// Makes the hero and every ally say the text.
struct ShowHeroBubbleEvent final {
    configs::HeroBubbleType BubbleType;
    std::string TextId;
};

}  // namespace events

namespace ui {

class LocalizedText;

struct HeroBubbleTypeExtensions final {
    /// Throws for a text that names no kind of bubble.
    static configs::HeroBubbleType ToHeroBubbleType(std::string_view name) {
        return engine::ParseEnum<configs::HeroBubbleType>(name).value();
    }
};

/// The picture of one kind of bubble.
class TextBubbleUI final : public Component {
public:
    void SetActive(bool active) { Node().SetActive(active); }
    void SetText(const std::string& textId);

private:
    Ref<LocalizedText> _text;
    ENGINE_FIELDS(TextBubbleUI, Component, _text)
};

/// A character's speech bubble. It pops open, stays for a while of game time and collapses; a new line starts it over.
class HeroBubbleUI final : public Component {
public:
    /// Collapses the bubble and listens for lines until `Dispose`. Both may be called again and again.
    void Initialize();
    void Dispose() { _subscription.Release(); }

    /// A kind that this view lacks is shown in its first bubble.
    void ShowBubble(configs::HeroBubbleType type, const std::string& textId);
    void ShowBubble1(const std::string& textId) { ShowBubble(configs::HeroBubbleType::Bubble1, textId); }
    void ShowBubble2(const std::string& textId) { ShowBubble(configs::HeroBubbleType::Bubble2, textId); }
    void ShowBubble3(const std::string& textId) { ShowBubble(configs::HeroBubbleType::Bubble3, textId); }

    /// A speaker turns by mirroring itself; its words stay readable.
    void OnLateUpdate() override;

private:
    Ref<TextBubbleUI> GetBubbleByType(configs::HeroBubbleType type) const;
    Task<> RunTimeline();
    void Collapse();

    OrderedMap<configs::HeroBubbleType, Ref<TextBubbleUI>> _bubbles;
    Ref<SceneObject> _root;
    float _animateTime = 0.5f;
    float _showTime = 3.f;
    Guard _subscription;
    ENGINE_FIELDS(HeroBubbleUI, Component, _bubbles, _root, _animateTime, _showTime)
};

}  // namespace ui
