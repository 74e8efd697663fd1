/*
 * Runs the lobby between levels as a chain of errands: collect quest rewards and patrol earnings,
 * turn keys and spare crystals into chests and coins, then spend on heroes. Each errand asks the
 * saved progress or a command's Check whether there is something to do, opens the tab it needs,
 * and taps. The loops repeat until the progress itself says that nothing is left, so they depend
 * on the taps having changed it.
 */
#include "lobby_pilot.h"

#include "engine/canvas/scroll_view.h"
#include "engine/platform/screen.h"
#include "frame/configs/all_heroes_config.h"
#include "frame/configs/bank_config.h"
#include "frame/configs/configs.h"
#include "frame/configs/main_config.h"
#include "idle/idle_commands.h"
#include "idle/idle_helper.h"
#include "progress/commands/bank_commands.h"
#include "progress/gacha/gacha_commands.h"
#include "progress/gacha/gachas_config.h"
#include "progress/heroes_helper.h"
#include "progress/player_progress.h"
#include "progress/quests/quest_commands.h"
#include "progress/quests/quest_state_base.h"

namespace pilot {
namespace {

using namespace command_processor;
using configs::HeroId;
using configs::ItemId;
using helpers::HeroesHelper;

/// Crystals that are kept for a revive.
constexpr int CrystalReserve = 30;
constexpr std::chrono::seconds PatrolWorthCollecting = std::chrono::minutes(15);
/// The patrol gets only the energy that this many levels would leave.
constexpr int LevelsInReserve = 7;

pp::IPlayerProgress& Progress() {
    return GameSession::PlayerProgress();
}

int Owned(ItemId item) {
    return Progress().ItemsState().GetItemCount(item);
}

// A price of 100 needs 130 crystals in hand.
bool CanSpareCrystals(int price) {
    return Owned(ItemId::crystal) >= price + CrystalReserve;
}

bool HasEnergyToSpare() {
    // With 5 energy a level and 15 for the patrol, say, it takes 7 * 5 + 15 = 50.
    const int reserve = LevelsInReserve * GameSession::Configs().Main().StartLevelEnergyPrice();
    return Progress().EnergyState().GetCurrentLives() >=
           reserve + idle::IdleHelper::Config().InstantIdleProductionEnergyPrice();
}

bool IsQuestDue() {
    return std::ranges::any_of(Progress().QuestsState().GetAllQuests(),
                               [](const auto& quest) { return ClaimQuestCommand(quest->ConfigId()).Check(); });
}

/// Whether coins, and nothing else, keep the hero from the next level or grade.
bool LacksOnlyCoins(HeroId hero) {
    // A grade matters only once the levels are used up, so the next level's price goes first.
    const auto* level = HeroesHelper::GetNextLevel(hero);
    const auto* grade = HeroesHelper::GetNextGrade(hero);
    if (!level && !grade) return false;
    return std::ranges::all_of((level ? level->UpgradePrice : grade->UpgradePrice()).Items(), [](const Price& price) {
        // Coins must be short and everything else must suffice. For a price of 500 coins and 3 of
        // another item, 200 coins and 3 items pass; 200 and 2 fail, as more coins would not help,
        // and 500 and 3 fail, as nothing is missing.
        return (Owned(price.ItemId()) < price.Count()) == (price.ItemId() == ItemId::coin);
    });
}

}  // namespace

void LobbyPilot::RunErrands() {
    ClaimQuests();
    TendPatrol();
    VisitShop();
    TrainHeroes();
    // Shopping and training can complete further quests; their rewards get one more round of
    // training, and what that completes waits for the next errands.
    if (!IsQuestDue()) return;
    ClaimQuests();
    TrainHeroes();
}

void LobbyPilot::LeaveResult() {
    _game.TapWhenReady(_game.Find("WinUI") ? "WinUI/Ok" : "DefeatUI/Ok");
    _game.AwaitLobby();
    _game.SettleLobby();
}

void LobbyPilot::StartLevel(int levelId) {
    if (!_game.Find("LevelMapUI")) _game.OpenTab("Map");
    _game.SelectLevel(levelId);
    _game.StartSelectedLevel();
}

void LobbyPilot::ClaimQuests() {
    while (IsQuestDue()) {
        if (!_game.Find("QuestUI")) _game.OpenTab("Quests");
        // The tab that is open may hold no reward, so the daily one is tried, then the weekly one.
        if (!_game.Find("QuestUI/Claim")) _game.TapWhenReady("QuestUI/DailyTab");
        if (!_game.Find("QuestUI/Claim")) _game.TapWhenReady("QuestUI/WeeklyTab");
        ScrollAndTap("QuestUI/Claim");
        _game.SettleLobby();
    }
}

void LobbyPilot::VisitShop() {
    // Free crystals come first, since they count towards what can be spared below.
    TakeFreeCrystals();
    BuyCoinsIfShort();
    for (const configs::GachaConfig& chest : GameSession::Configs().GachasConfig().GetAll()) OpenChests(chest);
}

void LobbyPilot::TakeFreeCrystals() {
    if (!ClaimFreeBankOffer().Check()) return;
    _game.TapWhenReady("LobbyMainUI/Crystals");
    _game.TapWhenReady("BankUI/Free/Take");
    _game.Advance(2);
    _game.SettleLobby();
}

// Keys and videos go into any chest, crystals only into the best.
void LobbyPilot::OpenChests(const configs::GachaConfig& chest) {
    // Compares addresses, so the chest must be a reference into the config's own list; a copy
    // would never be the best.
    const bool isBest = &chest == &GameSession::Configs().GachasConfig().GetAll().back();
    while (true) {
        // A video goes before keys and crystals, which are spent only when no video is on offer.
        const bool forVideo = ClaimGachaForAdsCommand(chest.Id()).Check();
        const bool forItems = Owned(chest.KeyItemId()) > 0 || (isBest && CanSpareCrystals(chest.PriceInCrystals()));
        if (!forVideo && !forItems) return;
        if (!_game.Find("BankUI")) _game.OpenTab("Bank");
        ScrollAndTap(fmt::format("BankUI/{}/{}", chest.Id(), forVideo ? "Video" : "Open"));
        forVideo ? SitThroughVideo() : _game.TapWhenReady("CommonMessageUI/Green");
        _game.SettleLobby();
    }
}

void LobbyPilot::BuyCoinsIfShort() {
    const configs::BankItemConfig& pack = GameSession::Configs().BankConfig().BankItem().front();
    while (LacksOnlyCoins(HeroInTraining()) && CanSpareCrystals(pack.Price().Count())) {
        _game.TapWhenReady("LobbyMainUI/Coins");
        _game.TapWhenReady(fmt::format("BankUI/{}/Buy", pack.Id()));
        _game.TapWhenReady("CommonMessageUI/Green");
        _game.Advance(1.5);
        _game.TapWhenReady("PurchaseCompleteUI/Close");
        _game.SettleLobby();
    }
}

void LobbyPilot::SitThroughVideo() {
    _game.Expect("the end of the video", [&] { return !_game.Find("AdCard"); });
    _game.Advance(0.5);
}

void LobbyPilot::TendPatrol() {
    if (!Progress().IdleState().IsWelcomeSeen()) return;
    if (!_game.Find("IdleUI")) _game.OpenTab("Idle");
    FillSeats();
    _game.TapWhenReady("IdleUI/StorageTab");
    if (Progress().IdleState().GetCurrentPeriodDuration() >= PatrolWorthCollecting.count()) {
        _game.TapWhenReady("IdleUI/Storage/Take");
        _game.SettleLobby();
    }
    // Once a visit at most, unlike the upgrades below, which go on while the command allows them.
    if (HasEnergyToSpare()) {
        _game.TapWhenReady("IdleUI/Storage/Quick");
        _game.TapWhenReady("IdleQuickEarningsUI/Buy");
        _game.SettleLobby();
    }
    while (UpgradeIdleCommand().Check()) {
        _game.TapWhenReady("IdleUI/UpgradeTab");
        _game.TapWhenReady("IdleUI/Upgrade/Buy");
    }
}

void LobbyPilot::FillSeats() {
    if (!Progress().IdleState().CanAssignHeroes()) return;
    _game.TapWhenReady("IdleUI/Assign");
    while (Progress().IdleState().CanAssignHeroes()) _game.TapWhenReady("AssignIdleHeroUI/Reserve/Heroes/Hero");
    _game.TapWhenReady("AssignIdleHeroUI/Done");
}

// Levels and grades go to the hero in training before anyone new is bought. If the favourite is
// among the recruits, HeroInTraining returns the favourite from then on, who is therefore selected
// here, but whose upgrades wait for the next call.
void LobbyPilot::TrainHeroes() {
    while (HeroesHelper::IsHeroUpgradeAvailable(HeroInTraining())) BuyNextStep(HeroInTraining());
    while (const auto recruit = HeroesHelper::FindPurchasableHero()) BuyNextStep(*recruit);

    if (Progress().HeroesState().CurrentHeroId() == HeroInTraining()) return;
    ShowHero(HeroInTraining());
    _game.TapWhenReady("HeroesUI/Select");
    _game.Expect("the map", [&] { return static_cast<bool>(_game.Find("LevelMapUI")); });
}

void LobbyPilot::ShowHero(HeroId hero) {
    if (!_game.Find("HeroesUI")) _game.OpenTab("Heroes");
    _game.TapWhenReady(fmt::format("HeroesUI/Slot{}", engine::EnumName(hero)));
}

void LobbyPilot::BuyNextStep(HeroId hero) {
    // Read before the tap, which changes the progress it depends on. A grade needs a second tap,
    // in a window of its own.
    const bool isGrade = Progress().HeroesState().IsHeroUnlocked(hero) && !HeroesHelper::GetNextLevel(hero);
    ShowHero(hero);
    _game.TapWhenReady("HeroesUI/Action");
    if (isGrade) _game.TapWhenReady("HeroGradeUpUI/Upgrade");
    _game.Advance(2);
    _game.SettleLobby();
}

HeroId LobbyPilot::HeroInTraining() const {
    return Progress().HeroesState().IsHeroUnlocked(_favourite) ? _favourite
                                                               : Progress().HeroesState().Heroes().front().Id();
}

void LobbyPilot::ScrollAndTap(std::string_view path) {
    _game.Advance(0.5);
    ScrollTo(_game.Require(path));
    _game.TapWhenReady(path);
}

void LobbyPilot::ScrollTo(const SceneObject& node) {
    constexpr int MostDrags = 20;
    const Vector2 middle = engine::Screen::Size() / 2.f;
    const float reach = middle.y / 2.f;
    if (!node.GetInParents<engine::ScrollView>()) return;
    for (int drags = 0; drags < MostDrags && !_game.CanTap(node); ++drags) {
        // The finger moves by the node's distance from the middle, at most a quarter of the
        // screen's height: with a height of 960 and the node at 100, -380 is cut to -240 and the
        // finger goes from 480 to 720.
        const Vector2 to = middle - Vector2(0.f, engine::Clamp(_game.ScreenPointOf(node).y - middle.y, -reach, reach));
        _game.Press(middle);
        _game.MoveTo(engine::Lerp(middle, to, 0.2f));
        _game.MoveTo(to);
        _game.Advance(0.3);  // a finger at rest flings nothing
        _game.Release(to);
        _game.Advance(0.5);
    }
}

}  // namespace pilot
