/*
 * Plays whole levels from JSON text and checks how they end. Furnish puts a scene in place, Play
 * starts a scenario over it, and the test then moves the hero and advances time. Scene and
 * scenario meet in names: props and zones set triggers, the scenario's nodes turn these into goal
 * points, and the goals decide the outcome. Scenes are furnished before Play, and a trigger log is
 * made after it, so it holds only what follows.
 */
#include "battle/items/goal_field_item.h"
#include "battle/level/level_map.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "frame/events/global_event_manager.h"
#include "scenarios/scene/activation_zone.h"
#include "scenarios/scene/circle_progress_bar.h"
#include "support/staged_level_test.h"
#include "ui/windows/hero_bubble_ui.h"

namespace {

using Status = core::Core::Status;
using Texts = std::vector<std::string>;

// The examples of docs/levels.md.
constexpr auto HoldScene = R"({"Relay": {"extends": "Core/Objectives/HoldZone", "position": [0, 14],
               "components": {"ActivationZone": {"_name": "Relay", "_activationDuration": 4}}}})";
// The trigger's actor has to match the _name of the zone in HoldScene, or "held" never reaches the
// goal. Holding takes 4 s of the 10 s allowed.
constexpr auto HoldScenario =
    R"({"$type": "LevelScenario", "_requiredGoals": [{"_id": "Victory", "_uniqueId": "victory"}],
     "_root": {"$type": "TimeLimit", "_limit": 10, "_target": {"$type": "TriggerEvents", "_children": [
       {"Trigger": {"Id": "held", "Actor": "Relay"}, "Event": {"$type": "SetGoalStatus", "_goal": "victory"}}]}}})";
// The ring's _max repeats the target of "delivered" in CollectScenario, so change both together.
constexpr auto CollectScene = R"({"Depot": {"extends": "Core/Objectives/DeliveryPoint", "position": [0, 4],
               "children": {"Ring": {"components": {"CircleProgressBar": {"_max": 6}}}}}})";
// Picked-up points gather in "carried", whose target of 1000 is out of reach, so it serves as a
// counter. Each "deliver" moves them to "delivered" and then checks that goal. Until it stands at
// 6 the Condition fails, and Retry starts the inner sequence over to wait for the next delivery.
constexpr auto CollectScenario = R"({"$type": "LevelScenario",
     "_requiredGoals": [{"_id": "Delivered", "_uniqueId": "delivered", "_target": 6, "_loss": -1}],
     "_optionalGoals": [{"_id": "Carried", "_uniqueId": "carried", "_target": 1000, "_loss": -1}],
     "_items": [{"Goal": "carried", "BagProgressIcon": "Art/Battle/Items/LevelScenarioGoal", "BagProgressValue": 1, "Skins": [
       {"PointsMin": 1, "PointsMax": 1, "Sprite": "Art/Battle/Items/LevelScenarioGoal"},
       {"PointsMin": 2, "PointsMax": 3, "Sprite": "Art/Battle/Items/GoalCellPack"}]}],
     "_root": {"$type": "TimeLimit", "_limit": 20, "_target": {"$type": "Sequence", "Children": [
       {"$type": "SpawnItems", "_items": [{"$type": "FieldItemsSpawnerByDistance", "_goalItem": "carried",
         "_actorId": "Depot", "_density": [[0, 5], [30, 5]], "_goalPoints": [[6, 1], [20, 3]]}]},
       {"$type": "Retry", "_mode": "Infinite", "_target": {"$type": "Sequence", "Children": [
         {"$type": "TriggerEvents", "_children": [{"Trigger": {"Id": "deliver", "Actor": "Depot"},
           "Event": {"$type": "GoalMath", "_operation": "Move", "_operandA": "carried", "_targetGoal": "delivered"}}]},
         {"$type": "Condition", "_goal": "delivered"}]}}]}}})";
constexpr auto NestScene = R"({"Nest1": {"extends": "Core/Props/Nest", "position": [2, 3]},
     "Nest2": {"extends": "Core/Props/Nest", "position": [-20, 30]}})";
// The trigger names no actor, so AnyActor is what lets either nest count.
constexpr auto NestScenario =
    R"({"$type": "LevelScenario", "_requiredGoals": [{"_id": "Nests", "_uniqueId": "nests", "_target": 2}],
     "_root": {"$type": "TriggerEvents", "_children": [
       {"Trigger": {"Id": "broken", "Mode": ["AnyActor"], "Limit": 2}, "Event": {"$type": "AddGoalPoints", "_goal": "nests"}}]}})";

/// Notes every trigger as "id:actor".
struct TriggerLog final : Object, level_scenarios::ITriggerListener {
    // Signs up with the director of the running Core, so triggers set earlier are not in the log.
    TriggerLog() { core::Core::Instance().LevelDirector().AddTriggerListener(this); }
    void OnTrigger(const std::string& trigger, const std::string& actor) override {
        Heard.push_back(trigger + ":" + actor);
    }

    Texts Heard;
};

class Objectives : public support::StagedLevelTest {
protected:
    static int Goal(const std::string& key) { return Director().GetGoalInfo(key).Value; }

    // Counts the renderers under the bag that hold a sprite, so empty slots add nothing. With a
    // BagProgressValue of 1 the count equals the points carried.
    static int BagIcons() {
        return static_cast<int>(std::ranges::count_if(Require("Bag").GetAllInChildren<engine::SpriteRenderer>(),
                                                      [](const auto& slot) { return slot->Sprite() != nullptr; }));
    }
};

// At 60 frames a second a zone of 4 s takes a last step too small to count as a change.
TEST_F(Objectives, HoldingTheAreaWinsTheLevel) {
    Furnish(HoldScene);
    Play(HoldScenario);
    const auto log = Make<TriggerLog>();
    EXPECT_TRUE(Find("Relay/Pointer"));

    PutHero({1, 14});
    Advance(2.5);
    EXPECT_FALSE(Find("Relay/Pointer"));
    // The tolerance of 0.02 is 0.08 s of the 4 s, or about five frames.
    EXPECT_NEAR(Require("Relay/Ring").Get<core::CircleProgressBar>()->Fraction(), 2.5f / 4, 0.02f);
    EXPECT_EQ(Outcome(1.7), Status::Won);
    EXPECT_EQ(log->Heard, (Texts{"started:Relay", "half:Relay", "held:Relay"}));
}

TEST_F(Objectives, AnAreaThatIsNotHeldInTimeLosesTheLevel) {
    Furnish(HoldScene);
    Play(HoldScenario);
    EXPECT_EQ(Outcome(), Status::Defeat);
}

TEST_F(Objectives, AZoneDecaysDrainsAndStartsAfreshWhenShownAgain) {
    // The zone starts hidden until the Switch hears "next". It fills in 2 s and empties in 4 s,
    // which gives the rates of 0.5 and 0.25 a second behind the numbers below.
    Furnish(R"({"Relay": {"extends": "Core/Objectives/HoldZone", "components": {"ActivationZone": {"_name": "Relay",
        "_showedByDefault": false, "_activationDuration": 2, "_degradationDuration": 4, "_damageFromEnemies": 0.1}}},
        "Switch": {"components": {"LevelScenarioTriggerListener": {"_triggers": [
            {"Id": "next", "Listener": [{"target": "@Relay", "call": "Show"}]}]}}}})");
    Play();
    EXPECT_FALSE(Director().GetActor("Relay"));
    Director().SetTrigger("next", "");
    const auto zone = Director().GetActor("Relay").As<core::ActivationZone>();
    const auto log = Make<TriggerLog>();

    // 1.2 s inside give 0.6, and the second outside takes off 0.25. The later 0.7 s inside add
    // 0.35 and cross the half again.
    Advance(1.2);
    PutHero({0, 4});
    Advance(1);
    EXPECT_NEAR(zone->Progress(), 0.6f - 0.25f, 0.03f);
    PutHero({0, 0});
    Advance(0.7);
    EXPECT_EQ(log->Heard, (Texts{"started:Relay", "half:Relay"})) << "the second crossing is silent";

    const auto enemy = SpawnEnemy("Grub", {1.5f, 0});
    // Lets the zone take in the enemy before the starting value is read, or the measured second
    // could include some growth.
    Advance(0.1);
    const float before = zone->Progress();
    Advance(1);
    EXPECT_NEAR(zone->Progress(), before - 0.1f, 0.01f) << "an enemy outweighs the hero";
    enemy->InstantKill();
    EXPECT_TRUE(RunUntil([&] { return zone->Progress() == 1.f; }, 3));

    Director().SetTrigger("hide", "Relay");
    // Hiding takes a while: the node is still active after 0.8 s, and the actor is gone by 1.1 s.
    Advance(0.8);
    EXPECT_TRUE(zone->Node().IsActiveSelf());
    Advance(0.3);
    EXPECT_FALSE(Director().GetActor("Relay"));
    zone->Show();
    Advance(0.2);
    // The zone was full before it was hidden. 0.2 s give 0.1, so a value below 0.15 shows that it
    // began again from zero.
    EXPECT_LT(zone->Progress(), 0.15f);
    EXPECT_EQ(log->Heard.back(), "started:Relay");
    PutHero({0, 4});
    Advance(1);
    EXPECT_EQ(zone->Progress(), 0.f) << "a hero who stood in it while it was hidden is not counted twice";
    LeaveLevel();
}

TEST_F(Objectives, ItemsAreCarriedInTheBagAndDeliveredToWin) {
    Furnish(CollectScene);
    Play(CollectScenario);
    Advance(2.8);
    EXPECT_TRUE(engine::Scene::FindAll<core::GoalFieldItem>().empty());
    Advance(0.6);
    const auto items = engine::Scene::FindAll<core::GoalFieldItem>();
    EXPECT_EQ(items.size(), 5u) << "the density limits them";

    // Puts the hero on an item, waits until it is gone, then takes one more step so that goal and
    // bag can catch up. A failed ASSERT leaves only the lambda, and the test goes on.
    const auto fetch = [&] {
        ASSERT_TRUE(RunUntil([] { return engine::Scene::FindFirst<core::GoalFieldItem>() != nullptr; }));
        const auto item = engine::Scene::FindFirst<core::GoalFieldItem>();
        PutHero(item->Node().Position2D());
        ASSERT_TRUE(RunUntil([&] { return !item; }, 2));
        Step();
    };
    fetch();
    // An item can be worth more than one point, so the later checks build on this number.
    const int first = Goal("carried");
    EXPECT_GE(first, 1);
    EXPECT_EQ(BagIcons(), first);
    EXPECT_TRUE(Find("GoalItemPointsFx"));

    PutHero({0, 4});
    Advance(1);
    EXPECT_EQ(Goal("delivered"), first);
    EXPECT_EQ(BagIcons(), 0);
    EXPECT_FLOAT_EQ(Require("Depot/Ring").Get<core::CircleProgressBar>()->Fraction(), static_cast<float>(first) / 6);

    // Collects until delivered and carried points together make 6. With at least one point an
    // item, five trips do even from first = 1; the bound keeps a faulty count from looping for
    // ever.
    for (int trip = 0; trip < 6 && first + Goal("carried") < 6; ++trip) fetch();
    EXPECT_EQ(Level().GameStatus(), Status::GameOn);
    PutHero({0, 4});
    EXPECT_EQ(Outcome(1), Status::Won);
}

TEST_F(Objectives, ItemsThatAreNotDeliveredInTimeLoseTheLevel) {
    Furnish(CollectScene);
    Play(CollectScenario);
    EXPECT_EQ(Outcome(), Status::Defeat);
    LeaveLevel();
}

TEST_F(Objectives, BreakingEveryPropWinsTheLevel) {
    Furnish(NestScene);
    Play(NestScenario);
    const auto nest = Require("Nest1").Get<core::CharacterControllerBase>();
    // The two hits give one point between them, so a hit that does not break the nest must not
    // count.
    nest->Hit(1);
    nest->Hit(1e6f);
    EXPECT_EQ(Goal("nests"), 1);
    PutHero(nest->Position());
    Advance(0.5);
    EXPECT_LT(engine::Length(Hero().Position() - nest->Position()), 0.01f) << "rubble is in nobody's way";

    Require("Nest2").Get<core::CharacterControllerBase>()->Hit(1e6f);
    EXPECT_EQ(Outcome(1), Status::Won);
}

TEST_F(Objectives, SettersKeepToTheirLimitsAndListenersToTheirActor) {
    // Early sets "loaded" as soon as it is enabled, and Wire answers by switching the Lamp off.
    // Tower starts inactive, so its limits and cooldown can be watched from its first enabling.
    Furnish(R"({"Gate": {}, "Lamp": {},
        "Wire": {"components": {"LevelScenarioTriggerListener": {"_triggers": [
            {"Id": "loaded", "Listener": [{"target": "@Lamp", "call": "SetActive", "argument": false}]}]}}},
        "Early": {"components": {"LevelScenarioTriggerSetter": {"_events": ["WhenEnabled"],
            "_whenEnabled": [{"Id": "loaded"}]}}},
        "Tower": {"active": false, "components": {"LevelScenarioActor": {"_name": "Tower"},
            "LevelScenarioTriggerSetter": {"_events": ["EveryUpdate", "WhenDisabled"], "_whenDisabled": [{"Id": "off"}],
                "_everyUpdate": [{"Id": "ever", "Options": ["HasLimit"]},
                                 {"Id": "again", "Options": ["HasLimit", "AutoResetLimit"]},
                                 {"Id": "slow", "Options": ["HasCooldown"], "Cooldown": 1}]},
            "LevelScenarioTriggerListener": {"_triggers": [
                {"Id": "open", "Listener": [{"target": "@Gate", "call": "SetActive", "argument": false}]}]}}}})");
    Play();
    EXPECT_FALSE(Find("Lamp")) << "a trigger from before the level is made up for";
    const auto log = Make<TriggerLog>();
    // The fixture's Find passes over inactive nodes, as the Lamp shows, so the tower is reached
    // through the map.
    SceneObject& tower = *Level().LevelMap()->Node().Find("Tower");
    for (int run = 0; run < 2; ++run) {
        tower.SetActive(true);
        Advance(0.6);
        tower.SetActive(false);
    }
    // "ever" keeps its limit across both runs and is heard once, while "again" has its limit reset
    // when the tower is enabled anew. The 1.2 s of running leave room for a second "slow" but not
    // for a third.
    EXPECT_EQ(log->Heard, (Texts{"ever:Tower", "again:Tower", "slow:Tower", "off:Tower", "again:Tower", "slow:Tower",
                                 "off:Tower"}));

    tower.SetActive(true);
    // The director drops the old name at once, and the tower's listener follows the new one:
    // "open" is heard for "Keep" alone.
    tower.Get<level_scenarios::LevelScenarioActor>()->SetName("Keep");
    EXPECT_FALSE(Director().GetActor("Tower"));
    for (const char* actor : {"", "Tower"}) Director().SetTrigger("open", actor);
    EXPECT_TRUE(Find("Gate"));
    Director().SetTrigger("open", "Keep");
    EXPECT_FALSE(Find("Gate"));
}

TEST_F(Objectives, AGoalListenerHearsOnlyTheEventsItAsksForAndOnlyWhileEnabled) {
    // OnChange has an action but is missing from Options, so Changed must stay on throughout. The
    // listener knows the goal by its _id, "Cargo", while points are written under the unique id,
    // "cargo".
    Furnish(R"({"Changed": {}, "Reached": {}, "Failed": {},
        "Ear": {"components": {"LevelScenarioGoalListener": {"_goals": [{"Id": "Misspelt"},
            {"Id": "Cargo", "Options": ["OnReach", "OnFail"],
             "OnChange": [{"target": "@Changed", "call": "SetActive", "argument": false}],
             "OnReach": [{"target": "@Reached", "call": "SetActive", "argument": false}],
             "OnFail": [{"target": "@Failed", "call": "SetActive", "argument": false}]}]}}}})");
    Play(R"({"$type": "LevelScenario", "_root": {"$type": "Delay", "_delay": 3600},
        "_optionalGoals": [{"_id": "Cargo", "_uniqueId": "cargo", "_target": 3, "_loss": -1}]})");
    // Each action switches its node off, so the nodes still found are those whose event was not
    // acted on. A node stays off once hit and is missing from later answers too. The step after
    // the write is needed because goal changes are told on a frame, not at the write.
    const auto untouchedAt = [&](int value) {
        Step();
        Director().SetGoalPoints("cargo", value);
        Step();
        Texts nodes{"Changed", "Reached", "Failed"};
        std::erase_if(nodes, [](const std::string& node) { return !Find(node); });
        return nodes;
    };
    EXPECT_EQ(untouchedAt(2), (Texts{"Changed", "Reached", "Failed"}));
    EXPECT_EQ(untouchedAt(3), (Texts{"Changed", "Failed"}));
    SceneObject& ear = Require("Ear");
    ear.SetActive(false);
    EXPECT_EQ(untouchedAt(-1), (Texts{"Changed", "Failed"}));
    ear.SetActive(true);
    // Enabled again, the listener acts on the failure even though the value written is the -1 the
    // goal already had.
    EXPECT_EQ(untouchedAt(-1), Texts{"Changed"});
    EXPECT_EQ(TakeErrors("Can't find goal with name \"Misspelt\""), 1);
}

TEST_F(Objectives, NodesActOnActorsAndFailWithoutOne) {
    Furnish(R"({"Flag": {"components": {"LevelScenarioActor": {"_name": "Flag"}}}})");
    Texts said;
    Boot();
    // Has to listen before PlayNodes, or a bubble shown at once would be missed. The list is
    // declared first and so outlives the guard.
    const Guard listening = events::GlobalEventManager::Listen<events::ShowHeroBubbleEvent>(
        [&](const events::ShowHeroBubbleEvent& event) { said.push_back(event.TextId); });
    // The first node deals no damage and logs nothing about "nobody"; the second does, and Inverse
    // turns its failure into success. Two bubble entries name the Rifleman, and just the first of
    // them speaks.
    PlayNodes(R"({"$type": "DealDamage", "_actorId": "nobody"},
        {"$type": "Inverse", "_target": {"$type": "DealDamage", "_actorId": "nobody", "_damage": 1}},
        {"$type": "Inverse", "_target": {"$type": "Heal", "_actorId": "Flag", "_heal": 1}},
        {"$type": "ActorHealthBar"},
        {"$type": "ShowHeroBubble", "_heroBubbleConfigs": [{"Heroes": ["Sniper"], "TextIds": ["alert.task"]},
            {"Heroes": ["Rifleman"], "TextIds": ["alert.wave"]}, {"Heroes": ["Rifleman"], "TextIds": ["alert.boss"]}]},
        {"$type": "SetTitleAlert", "_alertTitleType": "Custom", "_title": "alert.wave"},
        {"$type": "DealDamage", "_actorId": "player", "_damage": 50},
        {"$type": "Heal", "_actorId": "player", "_heal": 20})");
    // 50 damage less the defence, then 20 healed in full.
    EXPECT_FLOAT_EQ(Wounds(), 30.f - Hero().Defence());
    EXPECT_EQ(said, Texts{"alert.wave"});
    EXPECT_EQ(TakeErrors("Can't find actor \"nobody\"!"), 1);
    EXPECT_EQ(TakeErrors("Actor \"Flag\" has no CharacterControllerBase component!"), 1);
    EXPECT_EQ(TakeErrors("ActorId is empty"), 1);
}

}  // namespace
