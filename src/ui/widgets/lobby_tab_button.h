#pragma once

#include <array>

#include "engine/tween/tween.h"
#include "ui/widgets/universal_button.h"

namespace engine {
class LayoutHint;
}

namespace ui {

/// A tab of the lobby's bar. The selected one widens, lifts its icon and shows its name.
class LobbyTabButton final : public UniversalButton {
public:
    void SetSelectState(bool select) override;
    /// Grows into the bar from nothing.
    Task<> ShowAnimated();

    void OnStarted() override;

private:
    engine::Tween TweenWidth(float width);

    Ref<engine::LayoutHint> _layoutElement;
    Ref<engine::Image> _tabBackground;
    std::array<SpritePtr, 2> _tabBackImages;      // unselected, selected
    std::array<Ref<SceneObject>, 2> UpPositions;  // the icon's heights, likewise
    float _unselectTabValue = 1.f;
    float _selectTabValue = 1.5f;
    float _unselectScale = 1.f;
    float _selectScale = 1.3f;
    float _animateTime = 0.4f;
    bool isSelected = false;
    ENGINE_FIELDS(LobbyTabButton, UniversalButton, _layoutElement, _tabBackground, _tabBackImages, UpPositions,
                  _unselectTabValue, _selectTabValue, _unselectScale, _selectScale, _animateTime)
};

}  // namespace ui
