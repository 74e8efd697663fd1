#pragma once

#include <string>

#include "engine/canvas/pointer_event.h"
#include "engine/scene/component.h"

namespace engine {

class Label;

/// One line of typed text. A click gives it the keyboard; enter or a press elsewhere takes that away.
class TextField final : public Component, public PressListener {
public:
    const std::string& Text() const;
    void SetText(std::string text);
    bool IsFocused() const { return _focused; }

    void OnPointerClick(const PointerEvent&) override;
    void OnUpdate() override;
    void OnDisabled() override { _focused = false; }

private:
    void Type(std::string_view typed);
    void ShowCaret();

    Ref<Label> _label;
    Ref<SceneObject> _caret;  // a child of the label
    bool _focused = false;
    ENGINE_FIELDS(TextField, Component, _label, _caret)
};

}  // namespace engine
