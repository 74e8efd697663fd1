/*
 * Plays the hero through touches on the screen and direct calls, moves the clock on, and compares
 * position, health, haptics and level status with what is due. Gtest builds a new fixture for each
 * test, so no state is carried from one to the next. Effects that take time show only after
 * `Advance`, and where a time limit matters, one check falls before it and another after it.
 */
#include "characters/base/fx/damage_count_text_fx.h"
#include "characters/character_fixture.h"
#include "characters/hero/invulnerability.h"
#include "engine/canvas/ui_group.h"
#include "engine/physics/body.h"
#include "engine/platform/haptics.h"
#include "engine/platform/platform.h"
#include "progress/commands/settings_commands.h"
#include "scenarios/level_director.h"
#include "skills/framework/player_stats_manager.h"

namespace {

using core::CharacterControllerBase;
using HeroTest = CharacterTest;

const Vector2 Thumb{270, 300};

TEST_F(HeroTest, AnyTiltOfTheStickIsFullSpeedWhetherOrNotItIsDrawn) {
    for (const bool drawn : {true, false}) {
        command_processor::SetJoystickCommand(drawn).Execute();
        const auto alpha = [] { return Require("Joystick/Base").Get<engine::UiGroup>()->Alpha(); };
        Press(Thumb);
        // Ten units one way and two hundred the other must give the same speed, so the length of
        // the drag has no say, only its direction.
        MoveTo(Thumb + Vector2(drawn ? -10 : 200, 0));
        Advance(0.1);
        // Measured only after 0.1 s, so that the first moments of the drag do not count towards
        // the average speed.
        const float start = Hero().Position().x;
        Advance(0.5);
        EXPECT_NEAR((Hero().Position().x - start) / 0.5f / Hero().Speed(), drawn ? -1.f : 1.f, 0.15f);
        EXPECT_EQ(Hero().FacesLeft(), drawn);
        // A stick that is not drawn stays at alpha 0 even while it is held and steers.
        EXPECT_EQ(alpha(), drawn ? 1.f : 0.f);

        Release(Thumb);
        Advance(0.1);
        EXPECT_EQ(Hero().Rigidbody()->Velocity(), Vector2(0.f));
        EXPECT_EQ(alpha(), 0.f);
    }
}

TEST_F(HeroTest, APushLastsWhileInputIsBlocked) {
    Hero().BlockInput(0.4f);
    Hero().Rigidbody()->SetVelocity({5, 0});
    Advance(0.3);
    // At 0.3 s the block of 0.4 s still holds and the push lives on; at 0.5 s the untouched stick
    // rules again and sets the speed to exactly 0.
    EXPECT_GT(Hero().Rigidbody()->Velocity().x, 0.5f);
    Advance(0.2);
    EXPECT_EQ(Hero().Rigidbody()->Velocity().x, 0.f);
}

TEST_F(HeroTest, TheGunPointsAlongTheShotWithinItsLimits) {
    SceneObject& gun = Require("Figure/Body/Gun");
    // Taken in world space, so that a mirrored figure is included in the angle.
    const auto barrel = [&] { return engine::AngleOf(engine::ToVector2(gun.TransformVector({1, 0, 0}))); };
    // Pairs of the angle shot at and the angle seen. The barrel goes at most 70 degrees above or
    // below the horizontal on either side: 85 is held at 70, and 95, which is to the left, at 180
    // - 70 = 110.
    const std::pair<float, float> shots[] = {{20, 20}, {85, 70}, {-85, -70}, {150, 150}, {95, 110}, {-95, -110}};
    for (const auto& [shot, seen] : shots) {
        Hero().FireShoot(engine::ToVector3(engine::Rotated({1, 0}, shot)), false);
        EXPECT_NEAR(barrel(), seen, 1.f) << shot;
    }
    Hero().FireShoot({1, 1, 0}, /*lastAmmo=*/true);
    Advance(0.7);
    EXPECT_NEAR(engine::DeltaAngle(gun.LocalAngle(), 0.f), 0.f, 0.1f);
}

TEST_F(HeroTest, ABlowLandsAfterTheSwingAndHoldsTheFacingForASecond) {
    Press(Thumb);
    // The stick pulls right all through the test, so only the blow can turn the hero to the left.
    // At 0.8 s it still does, at 1.1 s the stick has won.
    MoveTo(Thumb + Vector2(100, 0));
    bool landed = false;
    Hero().FireAttack(Hero().Position() - Vector3(1, 0, 0), engine::Unowned([&] { landed = true; }));
    EXPECT_FALSE(landed);
    Advance(0.8);
    EXPECT_TRUE(landed);
    EXPECT_TRUE(Hero().FacesLeft());
    Advance(0.3);
    EXPECT_FALSE(Hero().FacesLeft());
}

TEST_F(HeroTest, ANewMaximumKeepsTheMissingHealth) {
    const float missing = Hero().Hit(30.f);
    const float before = Hero().HealthMax();
    Level().PlayerStatsManager().HealthMax().AddMultiplier(core::SkillId::HealthMax, 0.5f);
    EXPECT_GT(Hero().HealthMax(), before);
    // Current health has to rise by as much as the maximum does, or the gap would grow with the
    // multiplier.
    EXPECT_FLOAT_EQ(Hero().HealthMax() - Hero().Health(), missing);
}

TEST_F(HeroTest, EveryHitIsFeltButRapidHitsShowOneNumberAndAShieldedHeroFeelsNothing) {
    const auto motor = std::dynamic_pointer_cast<engine::StandInHaptics>(engine::Platform::Services().Haptics);
    ASSERT_TRUE(motor);
    const long long felt = motor->TotalMilliseconds;
    std::vector<CharacterControllerBase::DamageType> heard;
    Hero().AddOnHitListener(engine::Unowned(
        [&](CharacterControllerBase::DamageType type, Ref<CharacterControllerBase>, float) { heard.push_back(type); }));

    Hero().Hit(10.f, {}, CharacterControllerBase::DamageType::Melee);
    Advance(0.3);
    Hero().Hit(10.f);
    EXPECT_EQ(Showing<core::DamageCountTextFx>().size(), 1u);
    EXPECT_EQ(motor->TotalMilliseconds - felt, 100);
    EXPECT_EQ(heard,
              (std::vector{CharacterControllerBase::DamageType::Melee, CharacterControllerBase::DamageType::Unknown}));

    Hero().CreateInvulnerability();
    // Long enough for the number of the earlier hits to vanish, so that a new one could only come
    // from the shielded hit.
    Advance(0.6);
    EXPECT_EQ(Hero().Hit(10.f), 0.f);
    EXPECT_EQ(motor->TotalMilliseconds - felt, 100);
    EXPECT_EQ(heard.size(), 2u);
    EXPECT_TRUE(Showing<core::DamageCountTextFx>().empty());
}

TEST_F(HeroTest, OutOfPlayTheHeroIsHealedButNotHurt) {
    Hero().SetHealth(50.f);
    Hero().SetDeactivated(true);
    EXPECT_FALSE(Level().LevelDirector().GetActor("player"));
    Hero().Hit(20.f);
    // The hit of 20 is ignored and the heal counts: 50 + 5 = 55.
    Hero().Heal(5.f);
    EXPECT_EQ(Hero().Health(), 55.f);
    Hero().SetDeactivated(false);
    EXPECT_TRUE(Level().LevelDirector().GetActor("player"));
    Hero().Hit(20.f);
    EXPECT_LT(Hero().Health(), 55.f);
}

TEST_F(HeroTest, DeathEndsPlayOnlyAfterItsAnimation) {
    Hero().Hit(1e6f);
    Advance(0.5);
    EXPECT_EQ(Level().GameStatus(), core::Core::Status::GameOn);
    Advance(0.7);
    EXPECT_EQ(Level().GameStatus(), core::Core::Status::Predefeat);
}

TEST_F(HeroTest, AFreshShieldReplacesTheOldOneAndRunsItsFullTime) {
    engine::Assets::Patch("Core/Player/InternalBehaviour/Invulnerability",
                          R"({"components": {"Invulnerability": {"_duration": 1}}})");
    Hero().SetHealth(1.f);
    Hero().Recover();
    EXPECT_EQ(Hero().Health(), Hero().HealthMax());
    // The first shield would end at 1 s. The second starts at 0.6 s, so it must still hold at 1.2
    // s and be gone at 1.8 s.
    Advance(0.6);
    Hero().CreateInvulnerability();
    Advance(0.6);
    EXPECT_EQ(Showing<core::Invulnerability>().size(), 1u);
    EXPECT_EQ(Hero().Hit(20.f), 0.f);
    Advance(0.6);
    EXPECT_TRUE(Showing<core::Invulnerability>().empty());
    EXPECT_GT(Hero().Hit(20.f), 1.f);
}

}  // namespace
