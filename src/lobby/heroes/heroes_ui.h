/*
 * Declares a screen that shows one hero at a time and offers one action for it. Which hero that
 * is, only _heroView knows; the price and the button state are caches that each Refresh works out
 * again from the progress. Whatever changes the progress should therefore end in Refresh.
 */
#pragma once

#include "frame/configs/hero_id.h"
#include "frame/events/common_events.h"
#include "progress/price.h"
#include "ui/ui_base.h"

namespace configs {
class HeroConfig;
}  // namespace configs
namespace engine {
class Slider;
class StateGraph;
}  // namespace engine
namespace ui {
class LocalizedText;
class PricePanel;
class UniversalButton;
}  // namespace ui

namespace lobby {

class HeroBtnSlot;
class HeroSkillSlot;
class HeroStatsAddedPanel;
class HeroStatsPanel;
class HeroViewUI;

/// The lobby's tab on which heroes are looked at, unlocked, levelled up and chosen.
class HeroesUI final : public ui::UiBase {
public:
    // What the action button does for the shown hero. None means that no level or grade is left to
    // buy.
    enum class UpgradeButtonState { None, LevelUp, GradeUp, Unlock };

    HeroesUI();

    // The task is the model's own; the texts and buttons are already set when the call returns.
    Task<> ShowHero(configs::HeroId hero);
    // One button serves for unlocking, levelling and grading up, so this node is returned whatever
    // it offers.
    Ref<SceneObject> GetLevelUpBtn() const;
    Ref<SceneObject> GetSelectHeroBtn() const;

    void OnEvent(const events::HeroLevelUpEvent& event);
    void OnEvent(const events::HeroGradeUpEvent& event);
    void OnEvent(const events::HeroUnlockedEvent&) { Refresh(); }
    void OnEvent(const events::ItemCountChangedLogicEvent&) { Refresh(); }

private:
    Task<> InitializeInternal() override;
    void OnShow() override;
    void BuildList();

    void Refresh();
    void ShowFacts(const configs::HeroConfig& hero);
    void ShowButtons(const configs::HeroConfig& hero);
    void ChooseAction(const configs::HeroConfig& hero);

    void OnAction();
    Task<> Select();

    Ref<ui::UniversalButton> _currentActionBtn, _selectBtn;
    Ref<ui::LocalizedText> _levelText, _gradeText, _nameText, _classText;
    Ref<engine::Slider> _levelProgress;
    Ref<HeroViewUI> _heroView;
    Ref<HeroStatsPanel> _statsPanel;
    Ref<HeroStatsAddedPanel> _statsAddedPanel;
    Ref<ui::PricePanel> _upgradePricePanel;
    Ref<SceneObject> _buttonLabel, _buttonMaxLabel, _isSelectedIcon;
    Ref<HeroSkillSlot> _activeSkillSlot, _passiveSkillSlot;
    Ref<engine::StateGraph> _fxAnimator;
    // Patterns for the hero list: BuildList hides both and puts copies into the button's parent.
    Ref<HeroBtnSlot> _heroBtnTemplate;
    Ref<SceneObject> _heroLockedTemplate;
    std::vector<Ref<SceneObject>> _infoPanels;

    // Written together with the state below by ChooseAction. OnAction pays for a level with this
    // price, so the two must belong to the same hero.
    command_processor::CompoundPrice _currentActionPrice;
    UpgradeButtonState _upgradeButtonState = UpgradeButtonState::None;
    bool _isInitialized = false;
    ENGINE_FIELDS(HeroesUI, ui::UiBase, _currentActionBtn, _selectBtn, _levelText, _gradeText, _nameText, _classText,
                  _levelProgress, _heroView, _statsPanel, _statsAddedPanel, _upgradePricePanel, _buttonLabel,
                  _buttonMaxLabel, _isSelectedIcon, _activeSkillSlot, _passiveSkillSlot, _fxAnimator, _heroBtnTemplate,
                  _heroLockedTemplate, _infoPanels)
};

}  // namespace lobby
