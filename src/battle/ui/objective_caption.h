#pragma once

#include "frame/prelude.h"

namespace ui {
class LocalizedText;
}

namespace core {

/// The line at the top of the screen that says what to do now. Banners pass; this stays until the script changes it.
class ObjectiveCaption final : public Component {
public:
    /// With a goal's key, "{value}" and "{target}" in the text follow that goal. An empty text id hides the line.
    void Show(const std::string& textId, const std::string& goal);

private:
    void OnLateUpdate() override;
    void Refresh();

    Ref<ui::LocalizedText> _text;
    std::string _textId;
    std::string _goal;
    int _shownValue = 0;
    ENGINE_FIELDS(ObjectiveCaption, Component, _text)
};

}  // namespace core
