/*
 * Runs whole levels and checks how they start, end, revive, restart and bear failures in the
 * objects they drive. Small registered components and a scenario node count their calls or throw
 * on request; the tests place them through patched JSON assets and read the counters and logged
 * errors afterwards. The fixture adds short scenarios, a way to kill the hero and a listener that
 * collects the statistics sent at a level's end. Assets are patched before the level that uses
 * them starts.
 */
#include "battle/items/field_item_base.h"
#include "battle/loot/field_items_manager.h"
#include "battle/managers/coin_manager.h"
#include "battle/managers/enemies_manager.h"
#include "battle/managers/pause_manager.h"
#include "battle/managers/recover_manager.h"
#include "characters/enemies/enemy_controller_base.h"
#include "engine/assets/assets.h"
#include "engine/canvas/label.h"
#include "engine/core/register.h"
#include "engine/physics/body.h"
#include "progress/player_progress.h"
#include "progress/quests/quest_events.h"
#include "scenarios/level_director.h"
#include "scenarios/nodes/level_scenario_action_node.h"
#include "support/battle_test.h"

namespace core {
namespace {

using configs::ItemId;
using engine::Assets;
using Status = Core::Status;

// The wait comes before the throw, so the error leaves a coroutine that has already been suspended
// and resumed, not the first call into it.
class FaultyNode final : public level_scenarios::LevelScenarioActionNode {
    Task<bool> ExecuteInternal(Context) override {
        co_await engine::NextFrame();
        throw std::runtime_error("faulty node");
    }
    ENGINE_FIELDS(FaultyNode, level_scenarios::LevelScenarioActionNode)
};
ENGINE_REGISTER(FaultyNode, "FaultyNode")

/// Asks to hear of the level's start as soon as it is made, as the props of a level's scene do.
class BattleStartProbe final : public Component {
public:
    void OnCreated() override {
        // The probe registers itself along with its callback, whereas the lambdas in the tests
        // have no such object and go through Unowned.
        Core::OnBattleStart({this, [this](Core& level) {
                                 // Recorded before the throw, so a failing probe would still show
                                 // that it was called.
                                 Calls.push_back(static_cast<bool>(level.Camera()));
                                 if (_throws) throw std::runtime_error("probe failed");
                             }});
    }
    /// For each call, whether the level's camera was there.
    std::vector<bool> Calls;

private:
    bool _throws = false;
    ENGINE_FIELDS(BattleStartProbe, Component, _throws)
};
ENGINE_REGISTER(BattleStartProbe, "BattleStartProbe")

/// An enemy that counts its ticks and, when told to, fails in each.
class TickingEnemy final : public EnemyControllerBase {
public:
    void MyUpdate() override { Tick(Updates); }
    void MyFixedUpdate() override { Tick(Steps); }

    int Updates = 0;
    int Steps = 0;

private:
    // Counts first and throws second, so a failing enemy's counters can be compared with those of
    // a working one. The method is const but changes the counter through the reference; with
    // _fails set, each call means one more error.
    void Tick(int& count) const {
        ++count;
        if (_fails) throw std::runtime_error("enemy failed");
    }

    bool _fails = false;
    ENGINE_FIELDS(TickingEnemy, EnemyControllerBase, _fails)
};
ENGINE_REGISTER(TickingEnemy, "TickingEnemy")

/// A pickup that counts its steps on the ground and, when told to, fails in each.
class SteppingItem final : public FieldItemBase {
public:
    void MyFixedUpdate() override {
        // Counted before the throw, so the number of steps is also the number of errors a failing
        // item should log.
        ++Steps;
        if (_fails) throw std::runtime_error("item failed");
    }

    int Steps = 0;

protected:
    void OnCollected(const Ref<SceneObject>& /*root*/) override {}

private:
    bool _fails = false;
    ENGINE_FIELDS(SteppingItem, FieldItemBase, _fails)
};
ENGINE_REGISTER(SteppingItem, "SteppingItem")

class CoreTest : public support::BattleTest {
protected:
    /// A level that ends after a second, with these goals, of which "met" is reached.
    void StartShortLevel(std::string_view goals) {
        // The goals are spliced in as bare JSON members between two commas, so the text must hold
        // at least one member and no trailing comma. Only the goal whose _uniqueId is "met" is set
        // after the delay; one named "open" stays open, which is how a test chooses between
        // winning and losing.
        StartLevel({.Scenario = fmt::format(R"({{"$type": "LevelScenario", {}, "_root": {{"$type": "Sequence",
            "Children": [{{"$type": "Delay", "_delay": 1}}, {{"$type": "SetGoalStatus", "_goal": "met"}}]}}}})",
                                            goals)});
    }
    void KillHero() {
        Hero().InstantKill();
        // Death need not change the status at once, so the level runs on until it does. A failed
        // ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(RunUntil([] { return Level().GameStatus() != Status::GameOn; }, 5));
    }
    static const pp::LevelState& Saved() { return *GameSession::PlayerProgress().LevelsState().GetLevelState(0); }
    static int Owned(ItemId item) { return GameSession::PlayerProgress().ItemsState().GetItemCount(item); }

    std::vector<events::ApplyCoreStatisticsEvent> _endings;
    // Declared after _endings, so it is made after the vector and destroyed before it; the
    // callback therefore has a vector to write to for as long as the listener is held.
    Guard _listener = events::GlobalEventManager::Listen<events::ApplyCoreStatisticsEvent>(
        [this](const auto& ending) { _endings.push_back(ending); });
};

TEST_F(CoreTest, WinNeedsOnlyTheRequiredGoalsPaysOnceAndOutlastsALateDeath) {
    StartShortLevel(R"("_requiredGoals": [{"_id": "A", "_uniqueId": "met"}],
                       "_optionalGoals": [{"_id": "B", "_uniqueId": "open"}])");
    const int coinsBefore = Owned(ItemId::coin);
    Level().CoinManager().Increment(10);
    // Two common enemies and one elite. The statistics checked at the end also list Boss with 0,
    // so a type without kills still has its entry.
    for (const char* id : {"Grub", "Grub", "EliteTusker"}) SpawnEnemy(id, {30, 0})->InstantKill();
    Advance(1.2);
    EXPECT_EQ(Level().GameStatus(), Status::Won);

    // Once the level is won, a defeat, a revive and even a second win must change nothing: the
    // status stays, the coins are paid once and one statistics event is sent.
    Level().OnPreDefeat();
    Level().OnRecover(RecoverType::ForCrystals);
    Level().GameFinishedPlayerLose();
    Level().GameFinishedPlayerWin();
    EXPECT_EQ(Level().GameStatus(), Status::Won);
    EXPECT_TRUE(Saved().IsComplete());
    EXPECT_EQ(Owned(ItemId::coin), coinsBefore + Level().CoinManager().Count());
    ASSERT_EQ(_endings.size(), 1u);
    using enum EnemyType;
    EXPECT_TRUE(_endings[0].KilledEnemies == (OrderedMap<EnemyType, int>{{Common, 2}, {Elite, 1}, {Boss, 0}}));
}

TEST_F(CoreTest, EveryFigureAtTheEndIsWhatWasPaidAndCountedThoughACoinAndAKillComeLate) {
    const auto text = [](const std::string& path) { return Require(path).Get<engine::Label>()->Text(); };
    using Ending = void (Core::*)();
    for (const auto& [end, screen] : {std::pair<Ending, std::string>{&Core::GameFinishedPlayerWin, "WinUI"},
                                      {&Core::GameFinishedPlayerLose, "DefeatUI"}}) {
        StartLevel();
        // The listener outlives the level, so the first pass's event has to be dropped before the
        // second pass expects exactly one.
        _endings.clear();
        const int coinsBefore = Owned(ItemId::coin);
        Level().CoinManager().Increment(10);
        SpawnEnemy("Grub", {30, 0})->InstantKill();
        // Spawned before the end but killed after it, so that its death must not show in any of
        // the figures.
        const Ref<EnemyControllerBase> dyingLate = SpawnEnemy("Grub", {-30, 0});
        const auto flying = Await(Level().FieldItemsManager().SpawnFieldItem(FiledItemType::CoinBig, {0, 8, 0}));
        flying->StartCollect(Hero().Node()).Forget();
        Advance(0.6);  // of a flight of 0.7 s
        // Read just before the end, with the big coin about 0.1 s short of the hero; the payment
        // must equal this count and leave that coin out.
        const int collected = Level().CoinManager().Count();

        (Level().*end)();
        dyingLate->InstantKill();
        // Long enough for the flight to finish. The dead reference below proves that the coin is
        // gone, so the figures are read after the moment at which it could have changed them.
        Advance(2);
        ASSERT_FALSE(flying);

        const int paid = Owned(ItemId::coin) - coinsBefore;
        EXPECT_EQ(paid, collected) << screen;
        EXPECT_EQ(text(screen + "/Rewards/Label"), std::to_string(paid)) << screen;
        EXPECT_EQ(text("CoreUI/Coins/Label"), std::to_string(paid)) << screen;
        ASSERT_EQ(_endings.size(), 1u);
        int counted = 0;
        for (const auto& [type, killed] : _endings[0].KilledEnemies) counted += killed;
        EXPECT_EQ(counted, 1) << screen;
        EXPECT_EQ(text(screen + "/Kills/Value"), std::to_string(counted)) << screen;
        EXPECT_EQ(text("CoreUI/Kills/Label"), std::to_string(counted)) << screen;
    }
}

TEST_F(CoreTest, RequiredGoalThatIsStillOpenLoses) {
    StartShortLevel(R"("_requiredGoals": [{"_id": "A", "_uniqueId": "met"}, {"_id": "B", "_uniqueId": "open"}])");
    Advance(1.2);
    EXPECT_EQ(Level().GameStatus(), Status::Defeat);
    EXPECT_FALSE(Saved().IsComplete());
    // A lost run records its time too: the scenario ends just after 1 s, which is stored as 1.
    EXPECT_EQ(Saved().GetBestSeconds(), 1);
}

TEST_F(CoreTest, ScenarioThatFailsIsLoggedAndLoses) {
    StartLevel({.Scenario = R"({"$type": "LevelScenario", "_root": {"$type": "FaultyNode"}})"});
    // The node throws only after waiting for the next frame, so one step is not relied on to bring
    // out the failure.
    Step(2);
    EXPECT_EQ(Level().GameStatus(), Status::Defeat);
    EXPECT_EQ(TakeErrors("faulty node"), 1);
}

TEST_F(CoreTest, WinDuringTheReviveOfferWaitsForTheReviveAndIsLostByDeclining) {
    StartLevel();
    // Declining comes first because it expects the level not to be complete; the win in the second
    // pass completes it.
    for (const bool revives : {false, true}) {
        KillHero();
        // The win arrives while the offer is open and must not change the status yet. Reviving
        // then turns it into Won, and declining discards it.
        Level().GameFinishedPlayerWin();
        ASSERT_EQ(Level().GameStatus(), Status::Predefeat);
        if (revives) {
            Level().OnRecover(RecoverType::ForCrystals);
        } else {
            Level().GameFinishedPlayerLose();
        }
        EXPECT_EQ(Level().GameStatus(), revives ? Status::Won : Status::Defeat);
        EXPECT_EQ(Saved().IsComplete(), revives);
        Level().ExitCore(true);
        AwaitLevel();
    }
}

TEST_F(CoreTest, SceneHearsOfTheStartOnceItsCameraIsThereAndLaterCallersAtOnce) {
    Assets::Patch("Levels/0/Scene", R"({"children": {"Probe": {"components": {"BattleStartProbe": {}}},
        "Thrower": {"components": {"BattleStartProbe": {"_throws": true}}}}})");
    int calls = 0;
    Core::OnBattleStart(engine::Unowned([&](Core&) { ++calls; }));  // dropped by the level's entry
    StartLevel();
    for (int run = 0; run < 2; ++run) {
        if (run > 0) {
            Level().ExitCore(true);
            AwaitLevel();
        }
        EXPECT_EQ(TakeErrors("probe failed"), 1);
        EXPECT_EQ(Level().GameStatus(), Status::GameOn);
        EXPECT_EQ(Require("Probe").Get<BattleStartProbe>()->Calls, std::vector{true});
        // No call in the first run, as the early listener was dropped. The second run still finds
        // 1, the call made at once in the first, so a callback that has already run is not called
        // again by the next start.
        EXPECT_EQ(calls, run);
        Core::OnBattleStart(engine::Unowned([&](Core&) { ++calls; }));
        EXPECT_EQ(calls, run + 1);
    }
}

TEST_F(CoreTest, AnEnemyThatFailsIsLoggedAndTheOthersStillRunThatFrame) {
    // Keeps the Grub's body and visuals but sets its own controller to null and puts the counting
    // one in its place. Core/Failing then extends this and differs only in the flag.
    Assets::Provide("Core/Ticking", R"({"extends": "Core/Grub", "components": {"EnemyMeleeController": null,
        "TickingEnemy": {"ID": "Ticking", "_healthMaxBase": 100, "CharacterAnimator": "@", "_rigidbody": "@",
            "_collider": "@", "_flipContainer": "@Flip", "_visual": "@Flip/Rig", "_visualSkeleton": "@Flip/Rig",
            "_visualType": "Skeleton", "_rendererForReuseByVisible": "@Flip/Rig"}}})");
    Assets::Provide("Core/Failing", R"({"extends": "Core/Ticking", "components": {"TickingEnemy": {"_fails": true}}})");
    // Those placed in the level's scene are ticked by the level map, the others by the enemies manager.
    Assets::Patch("Levels/0/Scene", R"({"children": {"FailingPlaced": {"extends": "Core/Failing", "position": [20, 0]},
        "Placed": {"extends": "Core/Ticking", "position": [-20, 0]}}})");
    StartLevel();
    std::vector<Ref<TickingEnemy>> enemies;
    for (const char* id : {"Failing", "Ticking"}) enemies.push_back(SpawnEnemy(id, {0, 20}).As<TickingEnemy>());
    for (const char* name : {"FailingPlaced", "Placed"}) enemies.push_back(Require(name).Get<TickingEnemy>());
    // Enemies placed in the scene may have ticked before the spawned ones existed, so all counters
    // start again from zero together.
    for (const auto& enemy : enemies) enemy->Updates = enemy->Steps = 0;

    Step(10);
    for (const auto& enemy : enemies) {
        EXPECT_EQ(enemy->Updates, 10) << enemy->Node().Name();
        // The number of fixed steps in ten frames is not assumed; the first enemy, a failing one,
        // serves as the measure for the others.
        EXPECT_EQ(enemy->Steps, enemies[0]->Steps) << enemy->Node().Name();
    }
    EXPECT_GT(enemies[0]->Steps, 0);
    // Two of the four enemies fail, each once per update and once per fixed step: with 8 steps
    // that would be 2 * (10 + 8) = 36 errors.
    EXPECT_EQ(TakeErrors("enemy failed"), 2 * (10 + enemies[0]->Steps));
    EXPECT_EQ(Level().GameStatus(), Status::GameOn);
}

TEST_F(CoreTest, AHeroOrAnItemThatFailsCostsOnlyItsOwnTurnOfTheTick) {
    Assets::Patch("Core/FieldItems/Heal", R"({"components": {"HealFieldItem": null,
        "SteppingItem": {"_itemType": "Heal", "_collider2D": "@", "_fails": true}}})");
    Assets::Patch("Core/FieldItems/Magnet", R"({"components": {"MagnetFieldItem": null,
        "SteppingItem": {"_itemType": "Magnet", "_collider2D": "@"}}})");
    StartLevel({.Armed = false});
    std::vector<Ref<SteppingItem>> items;
    // The failing item is spawned first, so the working one is there to show whether a failure
    // cuts short the items' turn.
    for (const FiledItemType type : {FiledItemType::Heal, FiledItemType::Magnet}) {
        items.push_back(Await(Level().FieldItemsManager().SpawnFieldItem(type, {20, 0, 0})).As<SteppingItem>());
    }
    const Ref<EnemyControllerBase> grub = SpawnEnemy("Grub", {0, 6});
    const Vector3 start = grub->Position();
    // A hero without a body fails in each of its steps and updates, before the enemies' turn.
    Hero().Node().Get<engine::Body>()->Destroy();
    Advance(1);

    EXPECT_GE(items[0]->Steps, 30) << "a second of steps";
    EXPECT_EQ(items[1]->Steps, items[0]->Steps) << "the item after a failing one";
    EXPECT_EQ(TakeErrors("item failed"), items[0]->Steps);
    EXPECT_GT(engine::Length(grub->Position() - start), 0.5f) << "the enemies after a failing hero";
    EXPECT_GT(TakeErrors("dead reference to engine::Body"), 0);
    EXPECT_EQ(Level().GameStatus(), Status::GameOn);
}

TEST_F(CoreTest, RevivesClearTheGroundCostMoreEachTimeAndRunOut) {
    Assets::Patch("Core/Constants", R"({"MaxRecoverAttempt": 3, "InstantKillRangeOnRecover": 5,
        "RecoverBasePrice": {"_itemId": "crystal", "_count": 50}})");
    StartLevel({.Armed = false});
    GrantItem(ItemId::ReviveToken, 5);

    // The expected price of each revive in turn. Five tokens were granted, yet only the first
    // revive is priced in tokens; after that the base price of 50 crystals applies, and then twice
    // that.
    for (const auto& [item, count] :
         {std::pair{ItemId::ReviveToken, 1}, {ItemId::crystal, 50}, {ItemId::crystal, 100}}) {
        Level().OnPreDefeat();
        ASSERT_EQ(Level().GameStatus(), Status::Predefeat);
        const auto price = Level().RecoverManager().GetRecoverPrice();
        EXPECT_EQ(std::pair(price.ItemId(), price.Count()), std::pair(item, count));

        // Lowered so that the return to full health can be seen.
        Hero().SetHealth(1);
        // One on each side of InstantKillRangeOnRecover, which is 5: the enemy at 4 dies and the
        // one at 7 lives.
        const auto near = SpawnEnemy("Grub", {4, 0}), far = SpawnEnemy("Grub", {7, 0});
        Level().OnRecover(item == ItemId::crystal ? RecoverType::ForCrystals : RecoverType::ForToken);
        EXPECT_TRUE(near->IsDead());
        EXPECT_FALSE(far->IsDead());
        EXPECT_EQ(Hero().Health(), Hero().HealthMax());
    }
    // The three attempts allowed by MaxRecoverAttempt are used up, so this goes straight to Defeat
    // instead of making an offer.
    Level().OnPreDefeat();
    EXPECT_EQ(Level().GameStatus(), Status::Defeat);
}

TEST_F(CoreTest, QuittingRecordsNothingAndLeavesNothingBehind) {
    StartLevel({.Scenario = std::nullopt});
    Advance(3);
    const Ref<EnemyControllerBase> enemy = Level().EnemiesManager().GetEnemies().at(0);
    const Ref<Core> level = Level();
    const Ref<EnemiesManager> manager = Level().EnemiesManager();
    // While one Core is alive, making another must throw.
    EXPECT_THROW(static_cast<void>(Make<Core>(level->Context(), configs::HeroStats(), configs::HeroStats())),
                 std::logic_error);
    // Leaves while paused, so that the time scale of 1 checked below has to be restored by the way
    // out.
    Level().PauseManager().Pause();
    LeaveLevel();

    // A reference turns false once its object is destroyed, so this fails if even one of the three
    // is still alive.
    EXPECT_FALSE(enemy || level || manager);
    EXPECT_THROW(Core::Instance(), std::logic_error);
    EXPECT_EQ(Clock::TimeScale(), 1.f);
    EXPECT_EQ(Saved().GetBestSeconds(), 0);
    EXPECT_TRUE(_endings.empty());
}

TEST_F(CoreTest, ReplaysDoNotPileObjectsUp) {
    StartLevel();
    std::vector<std::size_t> counts;
    for (int run = 0; run < 3; ++run) {
        SpawnEnemy("Grub", {2, 0});
        Advance(1);
        Level().ExitCore(true);
        AwaitLevel();
        counts.push_back(Object::LiveCount());
    }
    // The first count is not compared, so objects made once and then kept do not pass for growth;
    // only a rise from the second replay to the third does.
    EXPECT_EQ(counts[1], counts[2]);
}

TEST_F(CoreTest, TitanTakesTheHerosPlaceAndNameAndIsKeptBetweenRuns) {
    Assets::Provide("Core/Titan", R"({"extends": "Core/Heroes/Sniper"})");
    StartLevel();
    const auto namedPlayer = [] { return Level().LevelDirector().GetActor("player"); };
    std::vector<Ref<PlayerController>> titans;
    for (int run = 0; run < 2; ++run) {
        // The task is held, not awaited, so that the second request below falls in the middle of
        // the switch. The mode checked after the wait is still Titan, which shows that the request
        // was ignored.
        const Task<> arrival = Level().SwitchPlayerMode(PlayerMode::Titan);
        Level().SwitchPlayerMode(PlayerMode::Default).Forget();  // ignored during a switch
        EXPECT_TRUE(Level().PauseManager().Paused());
        Await(arrival);
        titans.push_back(Level().Player());
        EXPECT_EQ(Level().PlayerMode(), PlayerMode::Titan);
        EXPECT_FALSE(Level().PauseManager().Paused());
        EXPECT_TRUE(Level().DefaultPlayer()->Deactivated());
        EXPECT_TRUE(namedPlayer() == titans.back());

        // Set while the titan is in play; the default hero must stand at this point after the
        // switch back.
        Hero().SetPosition({7, 7, 0});
        Await(Level().SwitchPlayerMode(PlayerMode::Default));
        EXPECT_EQ(Hero().Position(), Vector3(7, 7, 0));
        EXPECT_TRUE(Hero().HasInvulnerability());
        EXPECT_TRUE(namedPlayer() == Level().DefaultPlayer());
        EXPECT_FALSE(titans.back()->Node().IsActiveSelf());
    }
    // The titan is only deactivated between runs, so the second switch brings back the same
    // object.
    EXPECT_TRUE(titans[0] == titans[1]);
}

TEST_F(CoreTest, FailedSwitchReleasesItsLockAndPause) {
    // Built from an enemy, so it has no hero's controller to take over and the switch has to fail.
    Assets::Provide("Core/Titan", R"({"extends": "Core/Grub"})");
    StartLevel();
    EXPECT_THROW(Await(Level().SwitchPlayerMode(PlayerMode::Titan)), std::exception);
    // The error must not leave the mode locked or the level paused, since play goes on with the
    // default hero.
    EXPECT_FALSE(Level().IsPlayerModeLocked());
    EXPECT_FALSE(Level().PauseManager().Paused());
    EXPECT_EQ(Level().PlayerMode(), PlayerMode::Default);
}

}  // namespace
}  // namespace core
