/*
 * Checks where damage zones are, when they hurt the hero and whether the mist is drawn in the same
 * places. Zones are added by scenario nodes or directly through the manager, time is advanced, and
 * positions, wounds and signed distances are read back. A distance above zero means that the point
 * is hurt, and one below zero that it is not.
 */
#include "battle/boss/boss_mode_manager.h"
#include "battle/zones/battle_royale_manager.h"
#include "engine/render/camera.h"
#include "support/staged_level_test.h"

namespace {

class DamageZones : public support::StagedLevelTest {
protected:
    static core::BattleRoyaleManager& Zones() { return Level().BattleRoyaleManager(); }

    /// Compares the picture with and without the mist, all over the view, with where the player would be hurt.
    void ExpectDrawnWhereItHurts() {
        // With time stopped, the two pictures show the same moment and can differ only by the
        // mist. The scale is set back before the comparison, but no step runs until that is done.
        Clock::SetTimeScale(0.f);
        Step();
        const engine::Picture misty = Screenshot();
        SceneObject& view = Require("DamageZones");
        view.SetActive(false);
        const engine::Picture clear = Screenshot();
        view.SetActive(true);
        Clock::SetTimeScale(1.f);

        int hurting = 0, wrong = 0;
        for (int y = 70; y < 780; y += 13) {  // between the bars of the display
            for (int x = 10; x < 540; x += 13) {
                const Vector2 point = engine::Camera::Main()->ScreenToWorld({x, y, 0});
                const float distance = Zones().DistanceToZones(point).Value;
                hurting += distance > 0.f;
                // A point is wrong if the mist changes its pixel but it is not hurt, or the other
                // way round. Points within 0.1 of an edge are left out, as one pixel cannot settle
                // them.
                wrong += std::abs(distance) > 0.1f && (misty.At(x, y) != clear.At(x, y)) != (distance > 0.f);
            }
        }
        // Without enough hurting points in view, zero wrong ones would prove little.
        EXPECT_GT(hurting, 100);
        EXPECT_EQ(wrong, 0);
    }
};

TEST_F(DamageZones, ACircleClosesInAndHurtsOnceACooldownWhateverTheDefence) {
    PlayNodes(R"({"$type": "AddDamageZone", "_shape": "Round", "_startRadius": 10, "_speed": 1, "_damage": 7,
        "_damageCooldown": 1})");
    Advance(4.3);
    EXPECT_EQ(Wounds(), 0.f);
    Advance(0.3);
    EXPECT_EQ(Wounds(), 7.f);
    Advance(2);
    EXPECT_EQ(Wounds(), 21.f);

    PutHero({0, -5});
    Advance(4);
    // More than 10 s have passed at a speed of 1 from a radius of 10, so the circle has stopped at
    // 1 instead of shrinking to nothing.
    EXPECT_EQ(Zones().GetZone("").Radius, 1.f);
    EXPECT_EQ(Wounds(), 21.f);
    LeaveLevel();
}

TEST_F(DamageZones, LinesMoveByTheirAngleAndNodesChangeThemById) {
    PlayNodes(R"({"$type": "AddDamageZone", "_zoneId": "south", "_speed": 1, "_damageCooldown": 1},
        {"$type": "AddDamageZone", "_zoneId": "east", "_motionAngle": 90, "_startOffset": 3, "_speed": 2,
         "_useOtherZoneAsStartPoint": true, "_startPointZoneId": "south", "_damageCooldown": 1},
        {"$type": "Delay", "_delay": 1},
        {"$type": "SetDamageZoneParams", "_applyToAllZones": false, "_zonesIds": ["east"]},
        {"$type": "Delay", "_delay": 2},
        {"$type": "RemoveDamageZones", "_allZones": false, "_zonesIds": ["east"]})");
    Advance(2);
    EXPECT_LT(engine::Length(Zones().GetZone("south").Transform - Vector2(0, -3)), 0.1f);
    // East starts 3 to the right of south's starting point (0, -5) and moves left at 2 a second,
    // reaching x = 1 after one second. The node then stops it; otherwise it would be at x = -1 by
    // now and would hurt the origin.
    EXPECT_LT(engine::Length(Zones().GetZone("east").Transform - Vector2(1, -5)), 0.1f);
    EXPECT_FALSE(Zones().IsInDamageZone({0, 0}, 0.5f));
    EXPECT_TRUE(Zones().IsInDamageZone({2, 0}, 0.5f));
    Advance(1.1);
    EXPECT_FALSE(Zones().IsInDamageZone({2, 0}, 0.5f));

    EXPECT_THROW(Zones().GetZone("east"), std::out_of_range);
    const auto add = [](const std::string& id, bool alone) { Zones().SpawnBRZoneRound(id, 1, 1, 0, 50, alone, 5); };
    EXPECT_THROW(add("south", false), std::invalid_argument);
    // South and these seven make eight, the most that fit. Adding one alone clears the others
    // first, so even the taken name "south" is accepted then.
    for (int i = 1; i < 8; ++i) add(std::to_string(i), false);
    EXPECT_THROW(add("ninth", false), std::length_error);
    add("south", true);
    EXPECT_EQ(Zones().ZonesCount(), 1);
}

TEST_F(DamageZones, OverlappingZonesSmoothTheirSeamAndShareOneCooldown) {
    Play();
    Zones().SpawnBRZoneRound("west", 1, 7, 0, 5, false, 5);
    PutHero({6, 0});
    Advance(0.5);
    EXPECT_EQ(Wounds(), 0.f);
    Zones().SpawnBRZoneRound("east", 1, 7, 0, 5, false, 5);
    PutHero({20, 0});
    // 1.1 s after the first zone came, its cooldown of 1 s has run out once. The hero is outside
    // both circles but takes 7, not 14.
    Advance(0.6);
    EXPECT_EQ(Wounds(), 7.f) << "a second zone does not hold back the first hit";

    // The circles of radius 5 are centred at x = 0 and x = 6. At x = 3 both give 3 - 5 = -2,
    // raised by 0.25 to -1.75; at x = -3 the farther one gives 9 - 5 = 4.
    EXPECT_FLOAT_EQ(Zones().DistanceToZones({3, 0}).Value, -1.75f);  // inside both, smoothed by 0.25 at the seam
    EXPECT_FLOAT_EQ(Zones().DistanceToZones({-3, 0}).Value, 4.f);    // inside only one
}

TEST_F(DamageZones, AreDrawnWhereTheyHurtAlsoWhileTheyBlendIntoAnArena) {
    Play();
    Zones().SpawnBRZoneRound("ring", 100, 1, 0.1f, 5, false, 4);
    Zones().SpawnBRZoneLine("wall", 100, 1, 0, 30, false, 2, false, "");
    Step();
    ExpectDrawnWhereItHurts();

    const CancellationSource phase;
    Level().BossModeManager().Spawn("", "Core/Fences/Open", {}, phase.Token()).Forget();
    Step();
    // Taken once the arena has begun to blend in. The ring must keep this radius while the arena
    // lasts and go on shrinking after the phase is cancelled.
    const float radius = Zones().GetZone("ring").Radius;
    Advance(0.4);
    ExpectDrawnWhereItHurts();
    Advance(0.7);
    EXPECT_EQ(Zones().ArenaWeight(), 1.f);
    EXPECT_EQ(Zones().GetZone("ring").Radius, radius);
    EXPECT_NEAR(Zones().DistanceToZones({7, 0}).Value, -1.f, 1e-3f);

    phase.Cancel();
    Advance(1.1);
    EXPECT_EQ(Zones().ArenaWeight(), 0.f);
    EXPECT_LT(Zones().GetZone("ring").Radius, radius);
}

}  // namespace
