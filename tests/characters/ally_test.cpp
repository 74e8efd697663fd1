/*
 * Plays allies and an escorted bus in staged levels and checks where they go, whom they hurt and
 * how the scenario answers to them. Scenes and scenario steps are written as JSON: the steps add
 * and remove an ally's behaviours, and triggers react to a death, an arrival or a charged turret.
 * A scene is furnished before its scenario is played, and the tests then let simulated time run
 * until the ally has got where it should.
 */
#include "ally_fixture.h"
#include "characters/allies/ally_behaviours.h"
#include "characters/allies/ally_controller.h"
#include "characters/base/fx/reusable_fx_base.h"
#include "engine/animation/skeleton.h"
#include "engine/core/codecs.h"
#include "engine/physics/body.h"
#include "skills/framework/player_stats_manager.h"

namespace {

using core::AllyController;

// Takes the first ally found, so a scene needs to hold one before this is called. The bus is found
// here too, although its component is named AllyVehicleController.
AllyController& Ally() {
    return *engine::Scene::FindAll<AllyController>().at(0);
}

std::string ClipOf(const AllyController& ally) {
    return ally.Node().GetInChildren<engine::Skeleton>()->Current(0).Clip->Name;
}

TEST_F(AllyTest, FollowerWalksUpToTheHeroAndStands) {
    Start(R"("Ally": {"extends": "Core/Allies/Follower", "position": [6, 0]})");
    Advance(0.5);
    EXPECT_EQ(ClipOf(Ally()), "Walk");
    EXPECT_TRUE(Ally().FacesLeft());
    EXPECT_NEAR(engine::Length(Ally().Rigidbody()->Velocity()), Ally().Speed(), 0.4f);
    Advance(5);
    // It stops short of the hero, on the side it came from.
    EXPECT_LT(Distance(Ally(), {1.1f, 0}), 0.2f);
    EXPECT_EQ(ClipOf(Ally()), "Idle");
}

TEST_F(AllyTest, AnAllyWhoJoinsTheTitanStaysWithTheHeroAfterIt) {
    Start(R"("Ally": {"extends": "Core/Allies/Soldier", "position": [0, -6]})");
    Await(Level().SwitchPlayerMode(core::PlayerMode::Titan));
    // The behaviour is added while the titan is the player, so it has to pass over to the hero
    // when the mode changes back.
    Ally().AddBehaviour(std::make_unique<core::ActorFollowingBehaviour>());
    Advance(0.2);
    Await(Level().SwitchPlayerMode(core::PlayerMode::Default));

    const Vector2 away = Hero().Node().Position2D() + Vector2(-5, -3);
    Hero().SetPosition(engine::ToVector3(away));
    Advance(0.2);
    // The ally aims for a point 1 unit from the hero, not for the spot he stands on.
    EXPECT_NEAR(engine::Length(engine::ToVector2(Ally().TargetPosition) - away), 1, 0.1f);
}

TEST_F(AllyTest, PatrolWalksItsPathAndIsSentBackByTheScenario) {
    Start(R"(
        "Ally": {"extends": "Core/Allies/Patrol", "position": [2, 0], "components": {"AllyController": {"_speed": 3}}},
        "Out": {"extends": "Core/Allies/Path", "position": [2, 0],
                "components": {"PathSpline": {"_points": [[0, 0], [5, 4], [0, 8]]}}})",
          R"({"$type": "Delay", "_delay": 12},
             {"$type": "AllyBehaviours", "_actorId": "Ally", "_options": ["Add", "Remove"],
              "_remove": [{"$type": "PathFollowingBehaviour"}, {"$type": "ActorFollowingBehaviour"}],
              "_add": [{"$type": "ActorFollowingBehaviour"}, {"$type": "ActorFollowingBehaviour", "_arrivingRadius": 3}]})");
    // Path points are relative to the path's node at (2, 0), so the corner [5, 4] lies at (7, 4)
    // and the end [0, 8] at (2, 8). The corner gets a wider margin than the end, where the ally
    // has to arrive.
    EXPECT_TRUE(RunUntil([] { return Distance(Ally(), {7, 4}) < 1.2f; }, 5));
    EXPECT_TRUE(RunUntil([] { return Distance(Ally(), {2, 8}) < 0.2f; }, 7));
    // The scenario's delay of 12 seconds has to run out before the ally turns back towards the
    // hero.
    EXPECT_TRUE(RunUntil([] { return Distance(Ally(), {0, 0}) < 3.2f; }, 12));
    Advance(2);
    // Two following behaviours were added, and the later one with its radius of 3 decides.
    // MoveToTarget stays at 1, so the two don't add up.
    EXPECT_NEAR(Distance(Ally(), {0, 0}), 3, 0.1f);
    EXPECT_EQ(Ally().MoveToTarget, 1);

    // Coming back into play forgets what the scenario gave.
    SceneObject& node = Ally().Node();
    node.SetActive(false);
    node.SetActive(true);
    // Removing the scenario's kind of behaviour changes nothing now. It takes the removal of path
    // following to bring MoveToTarget to 0, so that behaviour is back in place.
    Ally().RemoveBehaviour<core::ActorFollowingBehaviour>();
    EXPECT_EQ(Ally().MoveToTarget, 1);
    Ally().RemoveBehaviour<core::PathFollowingBehaviour>();
    EXPECT_EQ(Ally().MoveToTarget, 0);
}

TEST_F(AllyTest, GuardShootsWhatThreatensTheHeroBeforeItsOwnNearest) {
    Start(R"("Ally": {"extends": "Core/Allies/Soldier", "position": [0, 4], "components": {"AllyController": {
        "_maxAmmo": 3, "_reloadCooldown": {"_cooldown": 2}, "_damageConfig": {"_baseDamage": 1}}}})");
    const Enemy besideAlly = Target({2, 4});
    // This one is about 4.5 units from the ally and the other just 2, but it stands closer to the
    // hero and has to be shot first.
    const Enemy besideHero = Target({-2, 0});
    ASSERT_TRUE(RunUntil([&] { return Lost(besideHero) > 0; }, 3));
    // A magazine holds 3 shots and a reload takes 2 seconds. A third magazine would need two
    // reloads, 4 seconds, so 6 hits are all that fit, and with a base damage of 1 each costs the
    // attack stat.
    Advance(3.5);
    EXPECT_EQ(Lost(besideHero), 6 * Level().PlayerStatsManager().Attack().Value());  // two magazines
    EXPECT_EQ(Lost(besideAlly), 0);
    EXPECT_TRUE(Ally().FacesLeft());

    // With no threat left beside the hero, the ally turns to the enemy on its own right.
    besideHero->InstantKill();
    EXPECT_TRUE(RunUntil([&] { return Lost(besideAlly) > 0; }, 3));
    EXPECT_FALSE(Ally().FacesLeft());
}

TEST_F(AllyTest, ThreatsAreWeightedByTheInverseSquareOfTheirDistance) {
    Start(R"("Ally": {"extends": "Core/Allies/Soldier", "position": [0, 2]})");
    const Enemy near = Target({1, 0});
    Target({-2, 0});
    core::ActorProtectionBehaviour behaviour;
    engine::ReadStoredJson(behaviour, engine::Json::Parse(R"({"_protectedActor": "player"})"));
    behaviour.FixedUpdate(Ally());
    int nearPicks = 0;
    for (int i = 0; i < 1000; ++i) nearPicks += behaviour.SelectTarget(Ally()) == near;
    // Seen from the hero the distances are 1 and 2, so the weights are 1 and 1/4 and the near one
    // gets 1 / 1.25, or 800 of 1000 picks. Measured from the ally at (0, 2) the squares would be 5
    // and 8, which gives about 615 and falls outside the margin.
    EXPECT_NEAR(nearPicks, 800, 50);
}

TEST_F(AllyTest, ADeadAllyTellsTheScenarioAndStopsFighting) {
    Start(R"("Ally": {"extends": "Core/Allies/Follower", "position": [5, 0]})",
          R"({"$type": "TriggerEvents", "_children": [{"Trigger": {"Id": "died", "Actor": "Ally"},
              "Event": {"$type": "DealDamage", "_actorId": "player", "_damage": 50}}]})");
    Step();
    Ally().Hit(1e6f);
    const Enemy enemy = Target({5, 2});
    Advance(3);
    // The enemy neither moves nor does contact damage, so the loss comes from the scenario's
    // answer to the death.
    EXPECT_LT(Hero().Health(), Hero().HealthMax());
    EXPECT_EQ(Lost(enemy), 0);
    // A living follower would have walked up to about 1 unit from the hero by now.
    EXPECT_GT(Distance(Ally(), {0, 0}), 3.5f);
    EXPECT_EQ(ClipOf(Ally()), "Death");
}

// The path starts at the bus, so its points lie at (2, 2), (12, 2), (18, 8), (12, 14) and (2, 14).
// The last one is where the destination stands.
constexpr std::string_view Escort = R"(
    "Bus": {"extends": "Core/Allies/Bus", "position": [2, 2], "components": {"AllyVehicleController": {
        "_maxAmmo": 0, "_speed": 3, "_hitDamage": 100}}},
    "Path": {"extends": "Core/Allies/Path", "position": [2, 2],
             "components": {"PathSpline": {"_points": [[0, 0], [10, 0], [16, 6], [10, 12], [0, 12]]}}},
    "Destination": {"extends": "Core/Allies/Destination", "position": [2, 14]})";
// Arriving takes the path behaviour away again, and that is what brings MoveToTarget to 0.
constexpr std::string_view Drive = R"(
    {"$type": "AllyBehaviours", "_actorId": "Bus",
     "_add": [{"$type": "PathFollowingBehaviour", "_pathActor": "Path", "_arrivingRadius": 2}]},
    {"$type": "TriggerEvents", "_children": [{"Trigger": {"Id": "arrived", "Actor": "Destination"},
     "Event": {"$type": "AllyBehaviours", "_actorId": "Bus", "_options": ["Remove"],
               "_remove": [{"$type": "PathFollowingBehaviour"}]}}]})";

TEST_F(AllyTest, BusRamsWhatIsAheadAndDrivesToItsDestination) {
    Start(Escort, Drive);
    // One ram of 100 is more than its 70 health. It stands almost on the first stretch of the path
    // at y = 2, while the other keeps 1.3 units off it.
    const Enemy ahead = Target({8, 1.8f}, 70);
    const Enemy aside = Target({6, 3.3f});
    EXPECT_TRUE(RunUntil([&] { return ahead->IsDead(); }, 4));
    EXPECT_EQ(Lost(aside), 0);

    EXPECT_TRUE(RunUntil([] { return Distance(Ally(), {18, 8}) < 2; }, 10));
    ASSERT_TRUE(RunUntil([] { return Ally().MoveToTarget == 0; }, 12));
    Advance(3);
    EXPECT_LT(Distance(Ally(), {2, 14}), 1.5f);
    // The last stretch runs from (12, 14) to (2, 14), so the bus has to end up pointing left.
    // Turned that far round, its view would be upside down without the flip checked below.
    EXPECT_LT(Ally().Node().Right().x, -0.9f);
    EXPECT_EQ(Ally().Rigidbody()->AngularVelocity(), 0);
    EXPECT_EQ(Require("Bus/View").LocalScale().y, -1);  // wheels down
}

TEST_F(AllyTest, BusBlowsUpThreeTimesHarmlessly) {
    Start(Escort, Drive);
    // In half a second at speed 3 the bus gets at most 1.5 units along, so the bystander is still
    // less than 4 units away, inside even the smallest blast.
    const Enemy bystander = Target({2, 4.5f});
    Advance(0.5);
    Ally().Hit(1e6f);
    // The blasts come about a second apart and grow. Each is looked for shortly after it is due,
    // by the exact scale of its effect.
    for (const float radius : {4.f, 5.f, 6.f}) {
        Advance(0.05);
        EXPECT_TRUE(std::ranges::any_of(engine::Scene::FindAll<core::ReusableFxTimed>(), [&](const auto& effect) {
            return effect->Node().LocalScale().x == radius;
        })) << radius;
        Advance(1);
    }
    EXPECT_EQ(Lost(bystander), 0);
}

// The examples of docs/levels.md.
constexpr auto EscortScene = R"({"Bus": {"extends": "Core/Allies/Bus", "position": [2.5, 0], "rotation": 90},
     "Road": {"extends": "Core/Allies/Path", "position": [2.5, 0], "components": {
       "LevelScenarioActor": {"_name": "Road"}, "PathSpline": {"_points": [[0, 0], [0, 8], [6, 16], [6, 24]]}}},
     "Gate": {"extends": "Core/Allies/Destination", "position": [8.5, 24]}})";
// The death trigger is optional, so the sequence goes on to the victory goal once the arrival has
// fired. The gate answers to the actor name Destination, not to its node's name.
constexpr auto EscortScenario =
    R"({"$type": "LevelScenario", "_requiredGoals": [{"_id": "Victory", "_uniqueId": "victory"}],
     "_root": {"$type": "Sequence", "Children": [
       {"$type": "ActorHealthBar", "_actorId": "Bus"},
       {"$type": "SetEnemyTargets", "_actors": ["Bus"], "_maxDistanceToPlayer": 3},
       {"$type": "SetSpawnRate", "_enemyWeights": [{"EnemyID": "Grub", "Weight": 20}]},
       {"$type": "AllyBehaviours", "_actorId": "Bus",
        "_add": [{"$type": "PathFollowingBehaviour", "_pathActor": "Road", "_arrivingRadius": 2}]},
       {"$type": "TriggerEvents", "_children": [
         {"Trigger": {"Id": "died", "Actor": "Bus", "Mode": ["Optional"]}, "Event": {"$type": "Sequence", "Children": [
           {"$type": "Delay", "_delay": 3}, {"$type": "SetResult", "_result": "Failure"}]}},
         {"Trigger": {"Id": "arrived", "Actor": "Destination"}, "Event": {"$type": "AllyBehaviours", "_actorId": "Bus",
          "_options": ["Remove"], "_remove": [{"$type": "PathFollowingBehaviour"}]}}]},
       {"$type": "SetGoalStatus", "_goal": "victory"}]}})";

TEST_F(AllyTest, AnEscortIsWonWhenTheBusGetsThroughTheHordeAndPastACrate) {
    Furnish(EscortScene);
    // The second call adds to the bus furnished above. The barricade stands on the first stretch
    // of the road, which runs from (2.5, 0) to (2.5, 8).
    Furnish(R"({"Bus": {"components": {"AllyVehicleController": {"_healthMax": 100000}}},
        "Block": {"extends": "Core/Props/Barricade", "position": [2.5, 5],
        "components": {"DestructibleObject": {"_healthMax": 30}}}})");
    Play(EscortScenario);
    Hero().SetDeactivated(true);
    // Twelve brutes stand in a slanting row from (0, 8) to (5.5, 19), along the left of the road.
    for (float y = 8; y < 20; ++y) SpawnEnemy("Brute", {y / 2 - 4, y});
    EXPECT_EQ(Outcome(60), core::Core::Status::Won);
    EXPECT_LT(Ally().Health(), Ally().HealthMax());
}

TEST_F(AllyTest, AnEscortIsLostWithTheBus) {
    Furnish(EscortScene);
    Play(EscortScenario);
    Ally().Hit(1e6f);
    // The failure comes 3 seconds after the death, so 4 are enough.
    EXPECT_EQ(Outcome(4), core::Core::Status::Defeat);
}

TEST_F(AllyTest, AScoutJoinsWhenTheTurretIsCharged) {
    Furnish(
        R"({"Scout": {"extends": "Core/Allies/Soldier", "position": [0, 5], "components": {"AllyController": {"_actorId": "Scout"}}},
     "Post": {"extends": "Core/Turrets/Laser", "position": [3, 0],
              "children": {"Zone": {"components": {"ActivationZone": {"_name": "Post"}}}}}})");
    PlayNodes(R"({"$type": "TriggerEvents", "_children": [{"Trigger": {"Id": "charged", "Actor": "Post"},
      "Event": {"$type": "AllyBehaviours", "_actorId": "Scout", "_add": [{"$type": "ActorFollowingBehaviour"}]}}]})");
    // Without a behaviour the scout has nowhere to go, so whatever brings it to the hero later is
    // the one added by the charged turret.
    EXPECT_EQ(Ally().MoveToTarget, 0);
    PutHero({1.6f, 0});
    EXPECT_TRUE(RunUntil([] { return Distance(Ally(), {1.6f, 0}) < 1.5f; }, 8));
}

}  // namespace
