/*
 * Ties the buttons, texts and task views of the map tab to the map controller found in the scene.
 * Both zooms take the same path: they set the flag, publish an event, block input, trigger the
 * animator, wait for the controller and give input back. Starting a level goes through a command,
 * which leads either to the battle state or to an offer of energy. `InitializeInternal` has to run
 * before a click or a zoom, since it fills `_mapController`, which only `OnEnabled` and
 * `OnDisabled` test for null.
 */
#include "lobby/map/level_map_ui.h"

#include <fmt/format.h>

#include "battle/core_context.h"
#include "engine/animation/state_graph.h"
#include "engine/canvas/label.h"
#include "engine/core/register.h"
#include "engine/scene/scene.h"
#include "frame/configs/configs.h"
#include "frame/configs/main_config.h"
#include "frame/events/common_events.h"
#include "frame/fsm/core_state.h"
#include "frame/game_session.h"
#include "frame/utils/ui_utils.h"
#include "lobby/lobby_settings_ui.h"
#include "lobby/map/level_task_view.h"
#include "lobby/map/map_progress.h"
#include "lobby/map/saga_map_controller.h"
#include "lobby/map/saga_map_level.h"
#include "lobby/map/selected_hero_button.h"
#include "progress/commands/level_commands.h"
#include "progress/heroes_helper.h"
#include "progress/level_helper.h"
#include "progress/player_progress.h"
#include "ui/ui_manager.h"
#include "ui/widgets/localized_text.h"
#include "ui/widgets/universal_button.h"
#include "ui/windows/buy_energy_ui.h"

namespace lobby {

using events::GlobalEventManager;
using helpers::HeroesHelper;
using helpers::LevelHelper;
using localization::LocaleData;
using localization::LocalizationHelper;

ENGINE_REGISTER(LevelMapUI)

namespace {

// Indices count from 0 and players from 1, so index 4 is titled "5 : " followed by the level's
// localized name. The name is looked up by id, not by index.
LocaleData TitleOf(const SagaLevelWrapper& level) {
    return LocaleData(std::vector{LocalizationHelper::GetText_Const(fmt::format("{} : ", level.Index + 1)),
                                  LocalizationHelper::GetText_Localized(fmt::format("level{}.name", level.Id))});
}

LocaleData StatusTextOf(int levelId) {
    pp::ILevelState* state = GameSession::PlayerProgress().LevelsState().GetLevelState(levelId);
    // No state at all stands for a locked level, so this test has to come before the state is
    // used. A level that has a state but is not complete falls through to the best time.
    if (!state) return LocaleData("lobby.lockedlevel");
    if (state->IsComplete()) return LocaleData("lobby.completelevel");
    const std::string record = utils::UIUtils::SecondsDurationToFormatMinSec(state->GetBestSeconds());
    return LocaleData(std::vector{LocalizationHelper::GetText_Localized("lobby.record"),
                                  LocalizationHelper::GetText_Const(" " + record)});
}

}  // namespace

LevelMapUI::LevelMapUI() {
    Handles<events::SagaMapLevelClickedEvent>(*this);
}

Task<> LevelMapUI::InitializeInternal() {
    _startBtn->SetCallback({this, &LevelMapUI::OnStartClicked});
    _settingsBtn->SetCallback([] { GameSession::UiManager().GetOrCreateUiAsync<LobbySettingsUI>().Forget(); });
    _zoomBtnSmall->SetCallback({this, &LevelMapUI::OnZoomBtnClicked});
    _zoomOutBtn->SetCallback({this, [this] { ZoomOut(true).Forget(); }});
    _startPrice->SetText(std::to_string(GameSession::Configs().Main().StartLevelEnergyPrice()));

    InitializeMap();
    // The tab opens zoomed in without a call to `ZoomToLevel`, so the flag, the texts, the event
    // and the animator are brought to that state by hand here. `InitializeMap` must come first,
    // because `SelectedLevel` asks the controller.
    _isZoomedIn = true;
    ActualizeSelected(SelectedLevel(), false).Forget();
    GlobalEventManager::Publish(events::SagaMapZoomedInEvent{});
    // A "Show" left waiting could otherwise play after the immediate one.
    _animator->ResetTrigger("Show");
    _animator->SetTrigger("ShowImmediate");
    _selectedHeroBtn->Initialize();
    co_await engine::NextFrame();
}

void LevelMapUI::InitializeMap() {
    _mapController = engine::Scene::FindFirst<SagaMapController>();
    // The scene must already hold a controller, as the result is used unchecked. With the unlock
    // of level 8 pending and a level 7 in the configs, the map starts at 7, so that the way to 8
    // can still be shown.
    _mapController->Initialize(MapProgress::ShownLevelId(MapProgress::CurrentLevelId()));
}

void LevelMapUI::OnEnabled() {
    // The tab can be enabled before `InitializeMap` has found the controller.
    if (_mapController) _mapController->Show();
}

void LevelMapUI::OnDisabled() {
    if (_mapController) _mapController->Hide();
}

void LevelMapUI::OnEvent(const events::SagaMapLevelClickedEvent& event) {
    ZoomToLevel(_mapController->GetLevelById(event.Level->ID()), true).Forget();
}

Ref<SceneObject> LevelMapUI::GetStartBtn() const {
    return _startBtn->Node();
}

SagaLevelWrapper LevelMapUI::SelectedLevel() const {
    return _mapController->GetLevelByIndex(_mapController->SelectedLevel());
}

void LevelMapUI::OnZoomBtnClicked() {
    (_isZoomedIn ? ZoomOut(true) : ZoomToLevel(SelectedLevel(), true)).Forget();
}

Task<> LevelMapUI::ZoomToLevel(SagaLevelWrapper level, bool animate) {
    // Flag and event come before the wait, so listeners hear of the zoom as it begins, not when
    // the camera arrives.
    _isZoomedIn = true;
    ActualizeSelected(level, animate).Forget();
    GlobalEventManager::Publish(events::SagaMapZoomedInEvent{});
    SetInteractable(false);
    _animator->SetTrigger(animate ? "Show" : "ShowImmediate");
    co_await _mapController->ZoomToLevel(level, animate);
    SetInteractable(true);
}

Task<> LevelMapUI::ZoomOut(bool animate) {
    _isZoomedIn = false;
    GlobalEventManager::Publish(events::SagaMapZoomedOutEvent{});
    SetInteractable(false);
    _animator->SetTrigger(animate ? "Hide" : "HideImmediate");
    co_await _mapController->ZoomOut(animate);
    SetInteractable(true);
}

Task<> LevelMapUI::ActualizeSelected(SagaLevelWrapper level, bool animate) {
    // `level` is taken by value because the coroutine uses it after this wait, when the caller's
    // own object may be gone.
    if (animate) co_await engine::NextFrame();
    _name->Initialize(TitleOf(level));
    _description->Initialize(StatusTextOf(level.Id));
    for (int index = 0; const Ref<LevelTaskView>& view : TaskViews()) view->Initialize(level.Id, index++);
    // Only the locked status turns the button off, so a level already won keeps it on.
    _startBtn->SetEnabled(LevelHelper::GetLevelStatus(level.Id) != pp::LevelStatus::Locked);
}

void LevelMapUI::OnStartClicked() {
    const int levelId = _mapController->SelectedLevelId();
    if (!command_processor::StartLevelCommand(levelId).TryExecute()) {
        // The offer carries this same method as its callback. Running it repeats the whole
        // attempt, with the level that is selected by then.
        const ui::BuyEnergyModel offer({this, &LevelMapUI::OnStartClicked});
        GameSession::UiManager().GetOrCreateUiAsync<ui::BuyEnergyUI>(offer).Forget();
        return;
    }
    const auto [initial, current] = HeroesHelper::GetSelectedHeroStats();
    pp::IHeroState& hero = *GameSession::PlayerProgress().HeroesState().GetCurrentHeroState();
    const core::CoreContext context(levelId, hero, HeroesHelper::GetHeroConfig(hero.Id()));
    GameSession::SetState(Make<fsm::CoreState>(context, initial, current));
}

Task<> LevelMapUI::AnimateCompleteLevel(SagaLevelWrapper level) {
    co_await ZoomOut(true);
    // `ZoomOut` gives input back when it ends, so it is taken away once more. Nothing below
    // restores it: the caller has to go on to a zoom, whose end does.
    SetInteractable(false);
    co_await engine::Delay(0.1f);
    co_await _mapController->AnimateCompleteLevel(level);
}

Task<> LevelMapUI::MoveToLevelId(SagaLevelWrapper level) {
    return _mapController->MoveToLevelId(std::move(level));
}

Task<> LevelMapUI::AnimateUnlock(SagaLevelWrapper level) {
    return _mapController->AnimateUnlockLevel(std::move(level));
}

Task<> LevelMapUI::OpenLevelTaskChest(int task) {
    const auto views = TaskViews();
    // Three views make 0 to 2 the valid range; -1 or 3 yields an empty task that can still be
    // awaited. The sign is tested before the cast, which would turn -1 into a huge index.
    return task >= 0 && task < std::ssize(views) ? views[static_cast<std::size_t>(task)]->Open() : Task<>();
}

}  // namespace lobby
