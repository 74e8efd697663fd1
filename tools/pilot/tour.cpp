/*
 * Plays through the game in one language, saves a picture of each screen, level and boss on the
 * way, and collects faults. Run sets the order: the first battle, the lobby, the heroes, every
 * level, the patrol, and last the list of what was not seen. Most pictures come from the BeforeTap
 * hook, which shoots a screen just before a button on it is tapped; the rest are asked for by
 * name. The names in _taken keep a picture from being taken twice, and _seen holds the screens
 * that were up when one was taken.
 */
#include "tour.h"

#include "battle/items/boss_crate_type.h"
#include "battle/managers/core_action_queue_manager.h"
#include "characters/boss/boss_controller.h"
#include "engine/canvas/label.h"
#include "engine/core/build_info.h"
#include "engine/scene/scene.h"
#include "frame/configs/all_heroes_config.h"
#include "frame/configs/all_levels_config.h"
#include "frame/configs/configs.h"
#include "label_audit.h"
#include "level_pilot.h"
#include "lobby/tutorial/tutor_ui_base.h"
#include "progress/commands/level_commands.h"
#include "progress/commands/settings_commands.h"
#include "progress/heroes_helper.h"
#include "progress/player_progress.h"
#include "progress/quests/quest_commands.h"
#include "scenarios/level_director.h"
#include "skills/framework/all_skills_config.h"
#include "skills/framework/skill_config_base.h"
#include "ui/localization/localization_manager.h"
#include "ui/ui_base.h"

namespace pilot {
namespace {

using namespace std::chrono_literals;
using namespace command_processor;
using configs::HeroId;
using configs::ItemId;

/// The moments of a level, by its clock, at which a picture is taken.
constexpr int LevelMoments[] = {3, 60, 150};
/// A boss is photographed this near to the hero.
constexpr float BossInView = 4.f;
/// These need no picture of their own.
constexpr std::string_view ShownOtherwise[] = {"LobbyMainUI", "LevelMapUI", "HeroesUI", "CoreUI"};

void SetOwned(ItemId item, int count) {
    // Grants the difference, which is negative when there is too much: with 40 owned and 0 wanted,
    // -40 is granted.
    support::GameDriver::GrantItem(item, count - GameSession::PlayerProgress().ItemsState().GetItemCount(item));
}

/// The names of the templates in a folder of the content.
std::vector<std::string> TemplatesIn(std::string_view folder) {
    std::vector<std::string> names;
    for (const auto& file :
         std::filesystem::directory_iterator(std::filesystem::path(engine::build_info::ContentFolder) / folder)) {
        if (file.path().extension() == ".json") names.push_back(file.path().stem());
    }
    return names;
}

}  // namespace

Tour::Tour(support::LobbyDriver& game, std::filesystem::path folder)
    : _game(game), _lobby(game, HeroId::Rifleman), _folder(std::move(folder)) {
    create_directories(_folder);
}

void Tour::Run(localization::Language language) {
    // Set before the first tap, so that the screens tapped away while booting are pictured too.
    _game.BeforeTap = [this](const SceneObject& button) { OnTapping(button); };
    Arrive(language);
    SeeBattleScreens();
    SeeLevel(0);
    SeeLobby();
    SeeHeroes();
    // Goes through a copy of the ids, so the loop does not hang on the configs' own list while
    // levels are played. Level 0 comes up again here, and SeeLevel skips it.
    for (const int levelId : std::vector(GameSession::Configs().AllLevelsConfig().GetAllLevelIds())) SeeLevel(levelId);
    SeePatrol();
    NoteWhatWasMissed();
}

// The language is part of the progress, so the loading screen is in it from the second run on.
void Tour::Arrive(localization::Language language) {
    _game.BootAndConsent();
    SetLanguageCommand(language).TryExecute();
    _game.Restart();
    _game.Launch();
    _game.Expect("the loading screen", [&] { return static_cast<bool>(_game.Find("GameLoadingUI")); });
    // Has to come before AwaitLobby, which waits until loading is over.
    Shoot("GameLoadingUI", 0.2);
    _game.AwaitLobby();
    _game.SettleLobby();
}

void Tour::SeeBattleScreens() {
    _game.TapWhenReady("LevelMapUI/Start");
    Shoot("CurtainUI", 0.4);
    _game.AwaitLevel();

    // Queues the choice of a skill directly, so the tour need not fight until one is offered.
    _game.Level().ActionQueueManager().AddAction(Make<core::SelectSkillAction>(1));
    Shoot("SelectSkillUI");
    SeeEverySkillCard();
    // The first label found lies on a card, so its parent is what gets tapped. This must follow
    // SeeEverySkillCard, which needs the cards still up.
    _game.Tap(*_game.Require("SelectSkillUI/Offers").GetInChildren<engine::Label>()->Node().Parent());
    _game.Level().ActionQueueManager().AddAction(Make<core::TakeBossCrateAction>(core::BossCrateType::Big));
    _game.TapWhenReady("TakeBossCrateUI/Take");
    Shoot("TakeBossCrateUI-roulette");
    _game.TapWhenReady("TakeBossCrateUI/Take");
    Shoot("TakeBossCrateUI-result", 4);
    _game.TapWhenReady("TakeBossCrateUI/Take");

    _game.TapWhenReady("CoreUI/Pause");
    _game.TapWhenReady("PauseUI/Home");
    // This leads back to the pause screen, where Continue then resumes the level.
    _game.TapWhenReady("CommonMessageUI/Green");
    _game.TapWhenReady("PauseUI/Continue");
    _game.Advance(1);

    // With no crystals, Buy leads to the bank instead of a revival. Closing both screens then lets
    // the defeat come.
    SetOwned(ItemId::crystal, 0);
    _game.Hero().Hit(1e6f);
    _game.TapWhenReady("PreDefeatUI/Buy");
    _game.TapWhenReady("BankUI/Close");
    _game.TapWhenReady("PreDefeatUI/Close");
    _game.Expect("the defeat", [&] { return static_cast<bool>(_game.Find("DefeatUI")); });
    _lobby.LeaveResult();
}

// No run is offered every level of every skill, so their texts are tried on one card.
void Tour::SeeEverySkillCard() {
    const auto tryOn = [&](std::string_view label, const std::string& key) {
        // Writes straight into the label, so the card shows a text that its own skill does not
        // have.
        _game.Require(label).Get<engine::Label>()->SetText(localization::LocalizationManager::Instance().GetText(key));
    };
    for (const auto& [id, skill] : GameSession::Configs().AllSkillsConfig().Skills()) {
        for (const auto& level : skill->Levels()) {
            tryOn("SelectSkillUI/Offers/Name", level.Name());
            tryOn("SelectSkillUI/Offers/Description", level.Description());
            // Audits after each pair of texts, before the next pair overwrites it.
            Audit();
        }
    }
}

void Tour::SeeLobby() {
    _game.OpenTab("Map");
    _game.TapWhenReady("LevelMapUI/Task2");
    Shoot("LevelMapUI-tooltip", 0.5);
    _game.TapWhenReady("LevelMapUI/Settings");
    _game.TapWhenReady("LobbySettingsUI/Close");
    _game.ZoomOutMap();
    Shoot("LevelMapUI-overview");
    _game.TapWhenReady("LevelMapUI/Zoom");

    _game.OpenTab("Quests");
    _game.TapWhenReady("QuestUI/WeeklyTab");
    Shoot("QuestUI-weekly");
    _game.OpenTab("Bank");
    Shoot("BankUI-tab");
    // Gives the shop visit something to spend, as the battle tour left no crystals.
    SetOwned(ItemId::crystal, 150);
    _lobby.VisitShop();
    _lobby.ClaimQuests();

    _game.OpenTab("Map");
    while (StartLevelCommand(0).TryExecute()) continue;
    // The loop above starts level 0 by command until that is refused, so the button now brings up
    // the offer of energy and not a level.
    _game.TapWhenReady("LevelMapUI/Start");
    _game.TapWhenReady("BuyEnergyUI/Video/Buy");
    Shoot("AdCard", 1);
    _game.Advance(6);
    _game.SettleLobby();
}

void Tour::SeeHeroes() {
    _game.OpenTab("Heroes");
    // Pictures each hero before the coins and cards below are granted, so that these show the
    // state before training.
    for (const configs::HeroConfig& hero : GameSession::Configs().AllHeroes().Heroes()) {
        _game.TapWhenReady(fmt::format("HeroesUI/Slot{}", engine::EnumName(hero.Id())));
        Shoot(fmt::format("HeroesUI-{}", engine::EnumName(hero.Id())));
    }
    SetOwned(ItemId::coin, 99'999);
    SetOwned(ItemId::HeroCardUniversal, 99);
    for (const configs::HeroConfig& hero : GameSession::Configs().AllHeroes().Heroes()) {
        SetOwned(helpers::HeroesHelper::GetHeroCardId(hero.Id()), 150);
    }
    _game.SettleLobby();
    _lobby.TrainHeroes();
    _game.OpenTab("Heroes");
    Shoot("HeroesUI-maximum");
}

void Tour::SeePatrol() {
    // The clock moves before the reboot, so the game starts up with five hours gone by and the
    // patrol has something to tend.
    Clock::ShiftUtc(5h);
    _game.Reboot();
    _game.SettleLobby();
    _lobby.TendPatrol();
    SetOwned(ItemId::IdleResource, 9999);
    _game.TapWhenReady("IdleUI/UpgradeTab");
    Shoot("IdleUI-upgrades");
    _lobby.TendPatrol();
    Shoot("IdleUI-maximum", 4);
    _lobby.TendPatrol();  // the new vehicle has more seats
    Shoot("IdleUI-full-crew", 4);
}

void Tour::SeeLevel(int levelId) {
    // The name of the map picture doubles as the mark that a level has been done.
    if (_taken.contains(fmt::format("map-{}", levelId))) return;
    SetOwned(ItemId::crystal, 100);  // for energy
    _game.OpenTab("Map");
    _game.SelectLevel(levelId);
    Shoot(fmt::format("map-{}", levelId));
    _game.StartSelectedLevel();
    // The pilot plays while WatchLevel takes the pictures through the Watch callback.
    const LevelResult played = LevelPilot(_game, {.Watch = [&] { WatchLevel(levelId); }}).Play();
    // A level that was not won is recorded as won all the same, so the tour's progress does not
    // depend on the pilot's skill.
    if (played.Result != LevelResult::Outcome::won) WinLevelCommand(levelId, 0, 0).Execute();
    _lobby.LeaveResult();
}

void Tour::WatchLevel(int levelId) {
    Audit();
    if (_game.Level().GameStatus() != core::Core::Status::GameOn || _game.Level().ActionQueueManager().IsBusy()) return;
    core::PlayerController& hero = *_game.Level().DefaultPlayer();
    // Refills the hero below 70% health, at 69 of 100 for instance, so that the later moments and
    // the boss are reached.
    if (hero.Health() < hero.HealthMax() * 0.7f) hero.SetHealth(hero.HealthMax());

    const float seconds = _game.Level().LevelDirector().Timer().TotalElapsedSeconds();
    for (const int moment : LevelMoments) {
        // At 61 seconds both 3 and 60 have passed, but Shoot drops the one it already has. Testing
        // for "at least" means that no moment is lost if the watch misses the exact second.
        if (seconds >= static_cast<float>(moment)) Shoot(fmt::format("level-{}-at-{}s", levelId, moment), 0);
    }
    if (_game.Level().PlayerMode() != core::PlayerMode::Default && !_game.Level().IsPlayerModeLocked())
        Shoot("Titan", 0);
    for (const auto& boss : engine::Scene::FindAll<core::BossController>()) {
        const bool isFighting = boss->Health() < boss->HealthMax() * 0.9f;
        const bool isNear = engine::Length(boss->Position() - _game.Hero().Position()) < BossInView;
        // A boss at 85% health is taken only within 4 units of the hero; below 40% it is taken at
        // any distance, rather than risk having no picture. The ID names the picture, and
        // NoteWhatWasMissed looks for it among the boss templates.
        if ((isFighting && isNear) || boss->Health() < boss->HealthMax() * 0.4f) Shoot(boss->ID, 0);
    }
}

void Tour::NoteWhatWasMissed() {
    // Screens are checked against _seen, as one may show up in a picture with another name; bosses
    // below are checked against _taken.
    for (const std::string& name : TemplatesIn("")) {
        // The blocker shows nothing.
        if (name.ends_with("UI") && name != "BlockerUI" && !_seen.contains(name))
            _faults.insert(name + " was not seen");
    }
    for (const std::string& name : TemplatesIn("Core")) {
        if (name.starts_with("Boss") && !_taken.contains(name)) _faults.insert(name + " was not seen");
    }
}

void Tour::OnTapping(const SceneObject& button) {
    const auto screen = button.GetInParents<ui::UiBase>();
    const std::string name = screen ? screen->Node().Name() : button.Name();
    if (const auto tutorial = engine::Scene::FindFirst<lobby::TutorUIBase>()) {
        // Adding the button's name gives each step of a tutorial a picture of its own.
        Shoot(fmt::format("{}-{}", tutorial->Node().Name(), button.Name()));
    } else if (std::ranges::count(ShownOtherwise, name) == 0) {
        Shoot(name);
    }
    Audit();
}

void Tour::Shoot(const std::string& name, double settleSeconds) {
    // A repeated name returns before any time is spent, so calling this on every tap or watch
    // costs little.
    if (!_taken.insert(name).second) return;
    _game.Advance(settleSeconds);
    // The name is already in the set, so numbering starts at 001 and follows the order of the
    // tour.
    _game.Screenshot().SavePng(_folder / fmt::format("{:03}-{}.png", _taken.size(), name));
    for (const auto& screen : engine::Scene::FindAll<ui::UiBase>()) _seen.insert(screen->Node().Name());
    Audit();
}

void Tour::Audit() {
    for (std::string& fault : FindFaultyLabels()) _faults.insert(std::move(fault));
}

}  // namespace pilot
