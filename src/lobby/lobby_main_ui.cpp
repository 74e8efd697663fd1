/*
 * Builds the lobby's five tab screens once, then switches between them by showing one and hiding
 * the others. A tab is a button paired with a screen in _tabs, and ScreenOf finds the screen by
 * its button, both for SelectTab and for the handlers that change the counters by tab.
 * InitializeInternal sets up counters and buttons, waits for all the screens, opens the map tab
 * and sets the badges. From then on events keep the counters and badges current, and each badge is
 * worked out afresh from the progress.
 */
#include "lobby/lobby_main_ui.h"
#include "idle/tab/idle_ui.h"

#include <algorithm>

#include "engine/animation/state_graph.h"
#include "engine/core/log.h"
#include "engine/core/register.h"
#include "frame/configs/all_heroes_config.h"
#include "frame/configs/configs.h"
#include "frame/game_session.h"
#include "lobby/bank/bank_ui.h"
#include "lobby/currency_panel.h"
#include "lobby/heroes/heroes_ui.h"
#include "lobby/lobby_energy_panel.h"
#include "lobby/map/level_map_ui.h"
#include "progress/commands/bank_commands.h"
#include "progress/heroes_helper.h"
#include "progress/player_progress.h"
#include "progress/quests/quest_commands.h"
#include "progress/quests/quest_ui.h"
#include "progress/requirement_checks.h"
#include "ui/sound/sound_manager.h"
#include "ui/ui_manager.h"
#include "ui/widgets/lobby_tab_button.h"

namespace lobby {

using namespace events;
using ui::UniversalButton;

ENGINE_REGISTER(LobbyMainUI)

LobbyMainUI::LobbyMainUI() {
    Handles<ItemCountChangedLogicEvent, EnergyCountChangedEvent, HeroSelectedEvent, UIHideEvent, UIShowEvent,
            SelectedHeroClickedEvent, SagaMapZoomedInEvent, SagaMapZoomedOutEvent, QuestClaimedEvent,
            QuestCounterChangedEvent, HeroUnlockedEvent, IdleHeroAssignedEvent, IdleHeroUnassignedEvent,
            IdleUpgradedEvent, StoredIdleItemsTakenEvent, OnGameStateEnterFinishedEvent>(*this);
}

Task<> LobbyMainUI::InitializeInternal() {
    _coinsPanel->Initialize();
    _crystalPanel->Initialize();
    _energyPanel->Initialize();
    _idleResourcePanel->Initialize();
    // Each callback holds its own copy of btn. A tap before that tab's screen is ready does
    // nothing, as SelectTab finds no screen.
    for (const auto& btn : {_charactersBtn, Ref<UniversalButton>(_idleBtn), _startLevelBtn, _bankBtn, _questsBtn}) {
        btn->SetCallback({this, [this, btn] { SelectTab(btn); }});
    }
    // Until the idle welcome has been seen the tab's button stays hidden; ShowIdleTab brings it in
    // later.
    const auto welcome = command_processor::RequirementChecks::CheckIdleWelcomeSeen();
    welcome == command_processor::PreconditionResult::Ok ? _idleBtn->Show() : _idleBtn->Hide();

    co_await CreateTabs();
    engine::LogWarning("Lobby main ui complete init");
    sound::SoundManager::Instance().Play(sound::SoundId::LobbyTheme);
    // Needs the wait above: without the map's screen in _tabs this call would return early and
    // leave no tab open.
    SelectTab(_startLevelBtn);
    UpdateBadges();
}

template <class T>
Task<> LobbyMainUI::CreateUI(Ref<UniversalButton> btn, std::shared_ptr<ui::UIModel> model) {
    const Ref<T> screen = co_await GameSession::UiManager().GetOrCreateUiAsync<T>(std::move(model));
    // Not left to the first selection: a single frame on show would load all of the tab's art.
    if (btn != _startLevelBtn) screen->Hide();
    // Added as each screen becomes ready, so the order in _tabs is not fixed. Look a tab up by its
    // button, not by an index.
    _tabs.push_back({btn, screen});
}

Task<> LobbyMainUI::CreateTabs() {
    // Gathered and awaited together, so that no screen has to wait for another to be made.
    std::vector<Task<>> tabs;
    tabs.push_back(CreateUI<HeroesUI>(_charactersBtn));
    tabs.push_back(CreateUI<idle::IdleUI>(_idleBtn));
    tabs.push_back(CreateUI<LevelMapUI>(_startLevelBtn));
    tabs.push_back(CreateUI<QuestUI>(_questsBtn));
    tabs.push_back(CreateUI<BankUI>(_bankBtn, std::make_shared<BankUIModel>()));
    return engine::WhenAll(std::move(tabs));
}

void LobbyMainUI::OnBeforeClose() {
    UiBase::OnBeforeClose();
    // The tabs are screens of their own, not part of this one, so they are closed here one by one.
    for (const Tab& tab : _tabs) {
        if (tab.Screen) tab.Screen->CloseUI();
    }
}

Ref<ui::UiBase> LobbyMainUI::ScreenOf(Ref<UniversalButton> btn) const {
    const auto tab = std::ranges::find(_tabs, btn, &Tab::Button);
    return tab == _tabs.end() ? nullptr : tab->Screen;
}

void LobbyMainUI::SelectTab(Ref<UniversalButton> btn) {
    const Ref<ui::UiBase> screen = ScreenOf(btn);
    if (!screen) return;
    // Sent before any screen is shown or hidden, so listeners hear of the new tab first.
    GlobalEventManager::Publish(LobbyMainUISelectedTabEvent{screen});
    for (const Tab& tab : _tabs) {
        const bool selected = tab.Button == btn;
        selected ? tab.Screen->Show() : tab.Screen->Hide();
        tab.Button->SetSelectState(selected);
    }
}

void LobbyMainUI::OpenBank(BankSourceType, BankGroupId bankGroupId) {
    // Selected before the event goes out, so that the bank is the open tab when it is asked to
    // snap to the group.
    SelectTab(_bankBtn);
    GlobalEventManager::Publish(SnapToBankToGroupEvent{bankGroupId});
}

Task<> LobbyMainUI::ShowIdleTab() {
    return _idleBtn->ShowAnimated();
}

Ref<SceneObject> LobbyMainUI::GetHeroesTabBtn() const {
    return _charactersBtn->Node();
}

Ref<SceneObject> LobbyMainUI::GetIdleTabBtn() const {
    return _idleBtn->Node();
}

Vector3 LobbyMainUI::GetCoinIconPos() const {
    return _coinsPanel->Node().Position();
}

Vector3 LobbyMainUI::GetGemIconPos() const {
    return _crystalPanel->Node().Position();
}

Vector3 LobbyMainUI::GetIdleResourcePos() const {
    return _idleResourcePanel->Node().Position();
}

Vector3 LobbyMainUI::GetEnergyPos() const {
    return _energyPanel->Node().Position();
}

void LobbyMainUI::OnEvent(const ItemCountChangedLogicEvent& event) {
    for (const auto& panel : {_coinsPanel, _crystalPanel, _idleResourcePanel}) panel->OnItemCountChanged(event);
    UpdateBadges();
}

void LobbyMainUI::OnEvent(const EnergyCountChangedEvent&) {
    _energyPanel->UpdateLivesPanel();
}

// The heroes tab hides both energy and the idle resource, while the idle tab puts the idle
// resource in place of energy.
void LobbyMainUI::OnEvent(const UIShowEvent& event) {
    if (event.Ui == ScreenOf(_charactersBtn)) {
        _energyPanel->Hide();
        _idleResourcePanel->Hide();
    } else if (event.Ui == ScreenOf(_idleBtn)) {
        _energyPanel->Hide();
        _idleResourcePanel->Show();
    }
}

// CreateUI hides a new screen before adding it to _tabs, so that first hide matches neither tab
// and leaves the counters alone.
void LobbyMainUI::OnEvent(const UIHideEvent& event) {
    if (event.Ui == ScreenOf(_charactersBtn)) {
        _energyPanel->Show();
    } else if (event.Ui == ScreenOf(_idleBtn)) {
        _energyPanel->Show();
        _idleResourcePanel->Hide();
    }
}

// Zooming in brings this frame back and lets it take input; zooming out does the reverse.
void LobbyMainUI::OnEvent(const SagaMapZoomedInEvent&) {
    _animator->SetTrigger("Show");
    SetInteractable(true);
}

void LobbyMainUI::OnEvent(const SagaMapZoomedOutEvent&) {
    _animator->SetTrigger("Hide");
    SetInteractable(false);
}

void LobbyMainUI::UpdateBadges() {
    UpdateHeroUpgradeBadge();
    UpdateBankBadge();
    UpdateQuestBadge();
    UpdateIdleBadge();
}

void LobbyMainUI::UpdateHeroUpgradeBadge() {
    // The tutorial test comes first, so the heroes are searched only once it is complete, and the
    // search ends at the first one that can be upgraded.
    _heroUpgradeBadge->SetActive(GameSession::PlayerProgress().TutorState().IsTutorComplete("1") &&
                                 std::ranges::any_of(GameSession::Configs().AllHeroes().Heroes(),
                                                     helpers::HeroesHelper::IsHeroUpgradeAvailable,
                                                     &configs::HeroConfig::Id));
}

void LobbyMainUI::UpdateBankBadge() {
    _bankBadge->SetActive(GameSession::PlayerProgress().TutorState().IsTutorComplete("2") &&
                          command_processor::ClaimFreeBankOffer().Check());
}

void LobbyMainUI::UpdateQuestBadge() {
    // Check only asks whether the claim would be accepted; nothing is claimed for the sake of the
    // badge.
    const auto canClaim = [](const auto& quest) {
        return command_processor::ClaimQuestCommand(quest->ConfigId()).Check();
    };
    _questBadge->SetActive(std::ranges::any_of(GameSession::PlayerProgress().QuestsState().GetAllQuests(), canClaim));
}

void LobbyMainUI::UpdateIdleBadge() {
    pp::IIdleState& idle = GameSession::PlayerProgress().IdleState();
    _idleBadge->SetActive(idle.IsPeriodEnded() || idle.CanAssignHeroes());
}

}  // namespace lobby
