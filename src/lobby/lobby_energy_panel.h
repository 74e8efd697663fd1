#pragma once

#include "ui/ui_element.h"

namespace engine {
class Image;
class Label;
}  // namespace engine
namespace ui {
class LocalizedText;
class UniversalButton;
}  // namespace ui

namespace lobby {

/// The player's energy, and the time until its next point or the end of an unlimited spell.
class LobbyEnergyPanel final : public ui::UIElement {
public:
    void Initialize();
    void UpdateLivesPanel();

private:
    void UpdateInfinityState();
    void UpdateCommonState();
    void OpenBuyLivesPopup();

    Ref<engine::Label> _livesAmount;
    Ref<ui::LocalizedText> _livesTimer;  // its parent is the row that comes and goes
    Ref<engine::Image> _liveInfinity;
    Ref<ui::UniversalButton> _addLivesButton;
    ENGINE_FIELDS(LobbyEnergyPanel, UIElement, _livesAmount, _livesTimer, _liveInfinity, _addLivesButton)
};

}  // namespace lobby
