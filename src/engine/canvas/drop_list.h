#pragma once

#include <string>
#include <vector>

#include "engine/canvas/pointer_event.h"
#include "engine/scene/component.h"

namespace engine {

class Label;
class Pressable;

/// A choice among texts: it shows the chosen one, and a click unfolds the list of all.
class DropList final : public Component, public PressListener {
public:
    const std::vector<std::string>& Options() const { return _options; }
    /// The first option is chosen until another is.
    void AddOption(std::string text);
    /// Both throw when there is no such option.
    void Select(std::size_t index);
    const std::string& SelectedText() const { return _options.at(_selected); }

    void OnPointerClick(const PointerEvent&) override;
    void OnUpdate() override;

private:
    Ref<Label> _label;
    Ref<SceneObject> _list;  // inactive while folded
    Ref<Pressable> _row;     // an inactive pattern with a label in it, copied beside itself for each option
    std::vector<std::string> _options;
    std::size_t _selected = 0;
    ENGINE_FIELDS(DropList, Component, _label, _list, _row)
};

}  // namespace engine
