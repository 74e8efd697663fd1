/*
 * Runs the heroes screen: one hero stands in _heroView, and the texts, buttons and price are
 * derived from that hero and the player's saved progress. ShowHero gives the view a hero and
 * Refresh reads it back, so the view must have its config before Refresh runs. Refresh also works
 * out the one action that the main button offers, and OnAction later carries out what was worked
 * out last. Commands change the progress, and the events named in the constructor then bring the
 * screen up to date.
 */
#include "lobby/heroes/heroes_ui.h"

#include "engine/animation/state_graph.h"
#include "engine/canvas/slider.h"
#include "engine/core/register.h"
#include "frame/configs/all_heroes_config.h"
#include "frame/configs/configs.h"
#include "frame/game_session.h"
#include "lobby/heroes/hero_btn_slot.h"
#include "lobby/heroes/hero_grade_up_ui.h"
#include "lobby/heroes/hero_skill_slot.h"
#include "lobby/heroes/hero_stats_panel.h"
#include "lobby/heroes/hero_view_ui.h"
#include "progress/commands/hero_commands.h"
#include "progress/heroes_helper.h"
#include "progress/player_progress.h"
#include "progress/requirement_checks.h"
#include "ui/sound/sound_manager.h"
#include "ui/ui_manager.h"
#include "ui/widgets/localized_text.h"
#include "ui/widgets/price_panel.h"
#include "ui/widgets/universal_button.h"

namespace lobby {

using namespace command_processor;
using configs::HeroConfig;
using configs::HeroId;
using helpers::HeroesHelper;

namespace {

constexpr int Placeholders = 8;

const pp::IHeroesState& Heroes() {
    return GameSession::PlayerProgress().HeroesState();
}

/// A hero that can be bought right now comes before the selected one.
HeroId StartingHero() {
    return HeroesHelper::FindPurchasableHero().value_or(Heroes().CurrentHeroId());
}

// Drops the entries of one item from a copy of the price: 500 coins and 20 cards without the cards
// leaves 500 coins.
CompoundPrice Without(const CompoundPrice& price, configs::ItemId item) {
    CompoundPrice rest;
    for (const Price& entry : price.Items()) {
        if (entry.ItemId() != item) rest.AddPriceItem(entry);
    }
    return rest;
}

}  // namespace

ENGINE_REGISTER(HeroesUI)

HeroesUI::HeroesUI() {
    using namespace events;
    Handles<HeroLevelUpEvent, HeroGradeUpEvent, HeroUnlockedEvent, ItemCountChangedLogicEvent>(*this);
}

Ref<SceneObject> HeroesUI::GetLevelUpBtn() const {
    return _currentActionBtn->Node();
}
Ref<SceneObject> HeroesUI::GetSelectHeroBtn() const {
    return _selectBtn->Node();
}

Task<> HeroesUI::InitializeInternal() {
    _currentActionBtn->SetCallback({this, &HeroesUI::OnAction});
    _selectBtn->SetCallback({this, &HeroesUI::Select});
    // Must come before BuildList, which asks the view for its hero and passes it to each slot.
    ShowHero(StartingHero()).Forget();
    BuildList();
    // Set only now, so that an earlier OnShow does not pick a hero while the screen is being set
    // up.
    _isInitialized = true;
    co_await engine::NextFrame();
}

void HeroesUI::OnShow() {
    UiBase::OnShow();
    if (_isInitialized) ShowHero(StartingHero()).Forget();
}

void HeroesUI::BuildList() {
    std::vector<const HeroConfig*> heroes;
    for (const HeroConfig& hero : GameSession::Configs().AllHeroes().Heroes()) heroes.push_back(&hero);
    // Unlocked heroes go first and each group keeps its config order: heroes 1 2 3 4 with 2 and 4
    // unlocked become 2 4 1 3. Refresh does not sort the list again.
    std::ranges::stable_partition(heroes, [](const HeroConfig* hero) { return Heroes().IsHeroUnlocked(hero->Id()); });

    const engine::Placement inList{.Parent = _heroBtnTemplate->Node().Parent(), .Active = true};
    _heroBtnTemplate->Node().SetActive(false);
    _heroLockedTemplate->SetActive(false);
    for (const HeroConfig* hero : heroes)
        Instantiate(_heroBtnTemplate, inList)->Initialize(*hero, _heroView->HeroId(), {this, &HeroesUI::ShowHero});
    for (int i = 0; i < Placeholders; ++i) Instantiate(_heroLockedTemplate, inList);
}

// The facts change with the model, in the same frame, so that the action button never acts on another hero's price.
Task<> HeroesUI::ShowHero(HeroId hero) {
    const Task<> model = _heroView->Initialize(hero);
    Refresh();
    return model;
}

void HeroesUI::Refresh() {
    const HeroConfig& hero = _heroView->Config();
    _heroView->UpdateUnlockedState();
    ShowFacts(hero);
    ShowButtons(hero);
    // Sent on each refresh, so listeners can get the same hero several times in a row, for example
    // after an item count changes.
    events::GlobalEventManager::Publish(events::HeroShownEvent{hero.Id()});
    for (const Ref<SceneObject>& panel : _infoPanels) panel->SetActive(!hero.IsComingSoon());
}

void HeroesUI::ShowFacts(const HeroConfig& hero) {
    const pp::IHeroState* saved = Heroes().GetHeroState(hero.Id());
    const pp::HeroState state = saved ? *saved : pp::HeroState(hero.Id());
    const configs::HeroGradeConfig& grade = HeroesHelper::GetCurrentGrade(hero.Id());

    // The stored level counts from zero: global level 4 is shown as 5.
    _levelText->Initialize(localization::LocaleData("heroUI.level").With("{value}", state.GetCurrentLevelGlobal() + 1));
    _nameText->Initialize(hero.HeroName());
    _classText->Initialize(hero.ClassName());
    _activeSkillSlot->Initialize(hero.UniqueActiveSkillId());
    _passiveSkillSlot->Initialize(hero.UniquePassiveSkillId());
    _gradeText->InitializeConstant(grade.GradeName());
    // Runs from 0 at the grade's first level to 1 at its last: in a grade of 5 levels, index 2
    // gives 2 / 4 = 0.5.
    _levelProgress->SetValue(engine::InverseLerp(0.f, static_cast<float>(grade.Levels().size()) - 1.f,
                                                 static_cast<float>(state.GetCurrentLevelInGrade())));
    _statsPanel->Initialize(HeroesHelper::GetHeroStats(hero.Id()).second);
}

void HeroesUI::ShowButtons(const HeroConfig& hero) {
    const bool unlocked = Heroes().IsHeroUnlocked(hero.Id());
    const bool selected = Heroes().CurrentHeroId() == hero.Id();
    _selectBtn->SetEnabled(!selected);
    _selectBtn->Node().SetActive(unlocked);
    _selectBtn->SetLocalizedText(selected ? "heroUI.selected" : "heroUI.select");
    _isSelectedIcon->SetActive(selected);

    // Must run before the lines below, which read the state and the price that it stores.
    ChooseAction(hero);
    const bool atMaximum = _upgradeButtonState == UpgradeButtonState::None;
    // A locked hero that has no unlock price may still get LevelUp from ChooseAction. This test
    // then disables the button and hides the price, while the maximum label stays off.
    const bool offered = !atMaximum && (unlocked || hero.IsUnlockableForPrice());
    _currentActionBtn->SetEnabled(offered);
    _buttonLabel->SetActive(!atMaximum);
    _buttonMaxLabel->SetActive(atMaximum);
    _upgradePricePanel->Node().SetActive(offered);
    _upgradePricePanel->Initialize(_currentActionPrice, true);
}

void HeroesUI::ChooseAction(const HeroConfig& hero) {
    const auto offer = [this](UpgradeButtonState state, CompoundPrice price, std::string_view label) {
        _upgradeButtonState = state;
        _currentActionPrice = std::move(price);
        _currentActionBtn->SetLocalizedText(label);
    };
    // The first match wins: buying the hero, then the next level, then the next grade. A grade up
    // is thus offered only when GetNextLevel gives null.
    if (RequirementChecks::IsHeroUnlockableForPrice(hero.Id()) == PreconditionResult::Ok) {
        offer(UpgradeButtonState::Unlock, hero.UnlockPrice(), "heroUI.unlock");
    } else if (const auto* level = HeroesHelper::GetNextLevel(hero.Id())) {
        offer(UpgradeButtonState::LevelUp, level->UpgradePrice, "heroUI.levelUp");
    } else if (const auto* grade = HeroesHelper::GetNextGrade(hero.Id())) {
        // The hero's cards are left out of the price shown on the button. Nothing is paid with it,
        // as OnAction passes only the hero to the grade up window.
        offer(UpgradeButtonState::GradeUp, Without(grade->UpgradePrice(), HeroesHelper::GetHeroCardId(hero.Id())),
              "heroUI.gradeUp");
    } else {
        _upgradeButtonState = UpgradeButtonState::None;
        _currentActionPrice = {};
    }
}

void HeroesUI::OnAction() {
    const HeroId hero = _heroView->HeroId();
    switch (_upgradeButtonState) {
        case UpgradeButtonState::Unlock:
            PurchaseUnlockHeroCommand(hero).TryExecute();
            break;
        case UpgradeButtonState::LevelUp:
            HeroLevelUpCommand(hero, _currentActionPrice, 1).TryExecute();
            break;
        case UpgradeButtonState::GradeUp:
            GameSession::UiManager().GetOrCreateUiAsync<HeroGradeUpUI>(UIModelHeroGradeUpUI(hero)).Forget();
            break;
        case UpgradeButtonState::None:
            break;
    }
}

Task<> HeroesUI::Select() {
    // Taken before the waits, so that the hero selected and announced is the one shown at the tap.
    const HeroId hero = _heroView->HeroId();
    SetInteractable(false);
    // Holds a Ref and tests it, because the screen can be gone by the time the coroutine ends.
    Guard frozen([self = Ref(this)] {
        if (self) self->SetInteractable(true);
    });
    co_await _heroView->Initialize(hero);
    SelectHeroCommand(hero).Execute();
    Refresh();
    // Leaves the refreshed buttons on screen for 0.6 seconds, as HeroSelectedEvent makes
    // LobbyMainUI switch to another tab.
    co_await engine::Delay(0.6f);
    frozen.Release();
    events::GlobalEventManager::Publish(events::HeroSelectedEvent{hero});
}

void HeroesUI::OnEvent(const events::HeroLevelUpEvent& event) {
    _fxAnimator->SetTrigger("LevelUp");
    sound::SoundManager::Instance().Play(sound::SoundId::LevelUp);
    // Refresh waits for the panel's callback here instead of running at once. An item count change
    // in the meantime still refreshes through its own handler.
    _statsAddedPanel->Initialize(event.StatsDelta, {this, [this] {
                                                        Refresh();
                                                        _statsAddedPanel->Node().SetActive(false);
                                                    }});
}

void HeroesUI::OnEvent(const events::HeroGradeUpEvent&) {
    _fxAnimator->SetTrigger("GradeUp");
    Refresh();
}

}  // namespace lobby
