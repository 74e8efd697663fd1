#pragma once

#include "ui/ui_base.h"

namespace engine {
class Image;
}

namespace ui {

class LocalizedText;

/// Covers the change between the lobby and a level, and offers a hint meanwhile. It fades in unscaled time.
class CurtainUI final : public UiBase {
public:
    Task<> FadeIn();
    /// Leaves it to the caller to hide the screen.
    Task<> FadeOut();

    const std::vector<std::string>& Hints() const { return _hints; }

private:
    Task<> InitializeInternal() override;
    void SetPatternSpeed(float speed);
    Task<> Fade(float from, float to, float seconds);

    Ref<engine::UiGroup> canvasGroup;
    Ref<engine::Image> _pattern;
    std::vector<std::string> _hints;
    Ref<LocalizedText> _hintLabel;
    ENGINE_FIELDS(CurtainUI, UiBase, canvasGroup, _pattern, _hints, _hintLabel)
};

}  // namespace ui
