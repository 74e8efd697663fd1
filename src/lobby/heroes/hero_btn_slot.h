#pragma once

#include "frame/configs/hero_config.h"
#include "frame/events/common_events.h"
#include "ui/ui_element.h"

namespace engine {
class Image;
class Label;
class Slider;
}  // namespace engine
namespace ui {
class UniversalButton;
}  // namespace ui

namespace lobby {

/// A hero in the list: its portrait, and how many of the cards for its next step the player has.
class HeroBtnSlot final : public ui::UIElement {
public:
    void Initialize(const configs::HeroConfig& config, configs::HeroId currentShowingHero,
                    Callback<configs::HeroId> selectAction);

    void OnEvent(const events::HeroSelectedEvent&) { UpdateCheckMark(); }
    void OnEvent(const events::HeroShownEvent& event) { _isShowedFrame->SetActive(event.HeroId == _config->Id()); }
    void OnEvent(const events::HeroUnlockedEvent&);
    void OnEvent(const events::ItemCountChangedLogicEvent&) { UpdateCardProgress(); }

private:
    void UpdateCheckMark();
    void UpdateLock();
    void UpdateCardProgress();
    /// Null for a hero at its maximum.
    const command_processor::CompoundPrice* NextPrice() const;

    Ref<ui::UniversalButton> _btn;
    Ref<engine::Image> _icon, _cardIcon, _progressImage;
    Ref<SceneObject> _checkMark, _lock, _isShowedFrame;
    Ref<engine::Slider> _cardsProgress;
    Ref<engine::Label> _cardsProgressText;
    Color _lockedColor{0.5f, 0.5f, 0.5f, 1.f};
    Color _yellow, _green;
    const configs::HeroConfig* _config = nullptr;
    ENGINE_FIELDS(HeroBtnSlot, ui::UIElement, _btn, _icon, _cardIcon, _progressImage, _checkMark, _lock, _isShowedFrame,
                  _cardsProgress, _cardsProgressText, _lockedColor, _yellow, _green)
};

}  // namespace lobby
