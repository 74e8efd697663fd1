/*
 * Runs the Titan's weapons in a live level and judges them by the health their targets lose.
 * StartWith patches one skill template and the Titan's skill list before the level starts, so a
 * case faces a single weapon with known numbers, while the first case keeps the authored ones. A
 * skill's id and its component type are given separately, because one id can hold different
 * weapons. Cases then place enemies, let time pass and compare losses.
 */
#include <set>

#include "characters/base/fx/moving_to_target.h"
#include "characters/titan_fixture.h"
#include "engine/core/type_info.h"
#include "engine/physics/body.h"
#include "skills/framework/skill_base.h"
#include "skills/titan/titan_laser_bullet.h"

namespace {

using core::SkillId;

class TitanWeaponsTest : public support::TitanTest {
protected:
    /// A Titan with nothing but one level of one skill, whose template is changed by `fields`.
    void StartWith(SkillId id, int level, std::string_view key, std::string_view type, std::string_view fields) {
        // Here fields is a whole JSON object with its own braces, and type names the component
        // that it changes.
        engine::Assets::Patch(key, fmt::format(R"({{"components": {{"{}": {}}}}})", type, fields));
        PatchTitan(fmt::format(R"({{"_duration": 60, "_skills": [{{"Id": "{}", "Level": {}}}]}})", engine::EnumName(id),
                               level));
        Start();
        CallTitan();
        Advance(1);
    }
    Enemy Weakling(Vector2 offset) {
        engine::Assets::Provide("Core/Weakling", R"({"extends": "Core/Dummy", "components": {"EnemyMeleeController":
            {"ID": "Weakling", "_healthMaxBase": 5000}}})");
        return SpawnEnemy("Weakling", offset);
    }
};

TEST_F(TitanWeaponsTest, TwoRunsUseEveryWeaponAndTheSecondIsStronger) {
    Start();
    std::set<std::string> weapons;
    std::vector<float> dealt;
    for (int run = 0; run < 2; ++run) {
        CallTitan();
        for (const SkillId id : {SkillId::TitanPistol, SkillId::TitanHomingMissile, SkillId::TitanForceField}) {
            const core::SkillBase& skill = *Skills().Find(id);
            // Typeid of a reference gives the type of the object behind it, so two weapons under
            // one id count apart.
            weapons.insert(engine::ShortNameOf(typeid(skill)));
        }
        std::vector<Enemy> crowd;
        for (int i = 0; i < 24; ++i) crowd.push_back(Dummy({-1.5f + i % 4, 4.f + i / 4 * 0.6f}));
        Advance(6);
        float& total = dealt.emplace_back();
        for (const Enemy& enemy : crowd) {
            total += Lost(enemy);
            // The loss is read before the kill, and the kill keeps old targets from soaking up the
            // next run's shots.
            enemy->InstantKill();
        }
        DismissTitan();
    }
    EXPECT_EQ(weapons.size(), 4);
    EXPECT_GT(dealt[0], 0);
    EXPECT_GT(dealt[1], dealt[0]);
}

TEST_F(TitanWeaponsTest, GunsPickTheToughestInReachAndStayOnIt) {
    StartWith(SkillId::TitanForceField, 1, "Skills/Titan/Guns1", "TitanPistolSkill",
              R"({"_damageConfig": {"_baseDamage": 7, "_pushForce": 0}})");
    // The distances are about 2.2, 6.3 and 5. The first has as much health as the last, so only
    // its distance can rule it out.
    const auto tooNear = Dummy({-2, 1}), weak = Weakling({-2, 6}), tough = Dummy({3, -4});
    ASSERT_TRUE(RunUntil([&] { return Lost(tough) > 0; }, 3));
    EXPECT_EQ(std::fmod(Lost(tough), 14), 0) << "the level's factor applies, and the hero's attack does not";

    // Untouched, it has more health left than the damaged target and is closer, at 3.6 against 5,
    // yet it must not draw fire.
    const auto nearer = Dummy({3, 2});
    Advance(1);
    EXPECT_EQ(Lost(nearer), 0);
    tough->InstantKill();
    nearer->InstantKill();
    EXPECT_TRUE(RunUntil([&] { return Lost(weak) > 0; }, 3));
    EXPECT_EQ(Lost(tooNear), 0);
}

TEST_F(TitanWeaponsTest, LasersTickTwiceThroughTheHealthiestCrowdAndEndWithTheRun) {
    StartWith(SkillId::TitanPistol, 2, "Skills/Titan/Lasers1", "TitanLasersSkill",
              R"({"_cooldown": {"_cooldown": 2}, "_damagePerLaser": 1, "_laserRadius": 0.6})");
    // The first two share a line from the Titan, so a beam through one crosses the other.
    const auto near = Dummy({0, -3}), far = Dummy({0, -4}), alone = Dummy({3, 5});
    Advance(2.5);
    EXPECT_FLOAT_EQ(Taken(near), 4) << "two beams, two ticks";
    EXPECT_FLOAT_EQ(Taken(far), 4);
    EXPECT_EQ(Taken(alone), 0);

    const auto beams = [] { return engine::Scene::FindAll<core::TitanLaserBullet>().size(); };
    // Beams must be live when the mode changes, or a count of zero would prove nothing.
    ASSERT_TRUE(RunUntil([&] { return beams() == 2; }));
    Level().SwitchPlayerMode(core::PlayerMode::Default).Forget();
    Step(2);
    EXPECT_EQ(beams(), 0);
}

TEST_F(TitanWeaponsTest, MissilesReloadAfterEachSalvoAndAfterOneThatWasCutShort) {
    StartWith(SkillId::TitanHomingMissile, 3, "Skills/Titan/Missiles2", "TitanHomingMissileSkill",
              R"({"_reloadCooldown": {"_cooldown": 3}, "_damageConfig": {"_baseDamage": 10, "_pushForce": 0}})");
    const auto target = Dummy({0, 7});
    // Each missile takes 20 at this level from a base of 10, so four shoot positions would make a
    // salvo of 80.
    const float salvo = 20.f * Titan().GetShootPositionsCount(SkillId::TitanHomingMissile);
    ASSERT_TRUE(RunUntil([&] { return Lost(target) == salvo; }, 5));
    Advance(1);
    EXPECT_EQ(Lost(target), salvo);
    ASSERT_TRUE(RunUntil([&] { return Lost(target) == 2 * salvo; }, 5));

    const auto inFlight = [] { return !engine::Scene::FindAll<core::MovingToTarget>().empty(); };
    ASSERT_TRUE(RunUntil(inFlight, 5));
    DismissTitan();
    ASSERT_TRUE(RunUntil(std::not_fn(inFlight), 5));
    EXPECT_LT(Lost(target), 3 * salvo);
    CallTitan();  // at its last level the skill object is kept
    EXPECT_TRUE(RunUntil(inFlight, 5));
}

TEST_F(TitanWeaponsTest, TheRamStrikesOnlyCommonEnemiesAndOnlyOnTheMove) {
    StartWith(SkillId::TitanPistol, 1, "Skills/Titan/Ram1", "TitanForceField", R"({"_damage": 50, "_radius": 1.5})");
    // The first two mirror each other across the path, so only the type set below tells them
    // apart.
    const auto ahead = Dummy({1.4f, 0.6f}), elite = Dummy({1.4f, -0.6f}), behind = Dummy({-1.5f, 0});
    elite->Type = core::EnemyType::Elite;
    Advance(1);
    EXPECT_EQ(Lost(ahead), 0);

    Steer({1, 0});
    ASSERT_TRUE(RunUntil([&] { return Lost(ahead) > 0; }, 1));
    EXPECT_EQ(Lost(ahead), 50);
    // A Dummy has no speed of its own, so this velocity comes from the push.
    EXPECT_GT(ahead->Rigidbody()->Velocity().x, Titan().Speed());
    EXPECT_EQ(Lost(elite) + Lost(behind), 0);
}

}  // namespace
