#pragma once

#include "ui/ui_base.h"

namespace engine {
class Label;
}

namespace ui {

class UniversalButton;

/// A screen that catches every tap while something runs. `BlockerUIHelper` opens and closes it.
class BlockerUI final : public UiBase {
public:
    void Initialize(std::string text, bool showSpinner, bool showBlackVeil, Callback<> clicked = {});
    /// Leaves the tap action as it is.
    void InitializeOnlyBlackveil(std::string text, bool showSpinner, bool showBlackVeil);

private:
    Ref<SceneObject> _blackVeil;
    Ref<engine::Label> _label;
    Ref<SceneObject> _spinner;
    Ref<UniversalButton> _screenButton;
    ENGINE_FIELDS(BlockerUI, UiBase, _blackVeil, _label, _spinner, _screenButton)
};

}  // namespace ui
