/*
 * Drives the hero's guns and bonus skills inside a running level and checks what they do to target
 * dummies, to the hero and to the player's stats. A test usually patches the skill's JSON first,
 * then calls StartUnarmed, hands out skills with Give, moves game time on with Advance or
 * RunUntil, and reads the result through Taken. Patches come before the skill is given, so that
 * the skill is built from the tuned numbers. Expected values follow from those numbers, so a
 * change to a patched cooldown, speed or duration also changes the times at which a test may look.
 */
#include "battle/items/field_item_base.h"
#include "battle/loot/field_items_manager.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "skills/framework/bullet_straight.h"
#include "skills/framework/skill_base.h"
#include "skills/framework/skill_config_base.h"
#include "skills/framework/skill_helper.h"
#include "skills/skills_fixture.h"

namespace {

using namespace core;
using engine::Assets;

class HeroSkillsTest : public support::SkillsTest {
protected:
    /// Makes the first level of the pistol a gun of known numbers, with `fields` laid over them.
    static void TunePistol(std::string_view fields) {
        // The full set of numbers has to go in first and the caller's fields second, since the
        // later patch wins where both name a field. Fields the caller leaves out keep the values
        // given here, such as a bullet speed of 10 and a lifetime of 0.9 seconds.
        constexpr auto Key = "Skills/Pistol/Level1";
        Assets::Patch(Key, R"({"components": {"PistolSkill": {"_maxAmmo": 1, "_reloadCooldown": {"_cooldown": 100},
            "_shootRadius": {"_value": 7}, "_bulletSpeed": {"_value": 10}, "_bulletDuration": 0.9,
            "_damageConfig": {"_baseDamage": 1, "_pushForce": 0, "_piercingCount": 0}}}})");
        // Doubled braces are literal ones to fmt, and the single pair left inside takes the text.
        // Passing "_maxAmmo": 3 gives {"components": {"PistolSkill": {"_maxAmmo": 3}}}, so callers
        // write members without the braces around them.
        Assets::Patch(Key, fmt::format(R"({{"components": {{"PistolSkill": {{{}}}}}}})", fields));
    }
};

TEST_F(HeroSkillsTest, EveryLevelOfAGunHurtsMoreThanTheOneBeforeAndNoneOutlivesTheLevel) {
    StartUnarmed();
    for (const auto& [gun, superForm] :
         {std::pair{SkillId::Pistol, SkillId::SuperPistol}, {SkillId::SniperRifle, SkillId::SuperSniperRifle}}) {
        float previous = 0;
        const int last = SkillManager::MaxLevelOf(gun);
        // The round after the last level hands out the super form, which must therefore beat the
        // gun's last level too. Each Give without a count raises the gun by one level.
        for (int level = 1; level <= last + 1; ++level) {
            const Enemy target = Dummy({0, 2});
            Give(level <= last ? gun : superForm);
            Advance(1.2);
            EXPECT_GT(Taken(target), previous) << engine::EnumName(gun) << " " << level;
            previous = Taken(target);
            // Each round has its own dummy at the same spot, so the old one must be gone before
            // the next shot picks a target.
            target->InstantKill();
        }
        // The super form takes the gun's place: the gun no longer exists as a skill, and a single
        // object is left under the root.
        EXPECT_FALSE(Skills().SkillExists(gun));
        EXPECT_EQ(Skills().Root()->ChildCount(), 1);
        Skills().RemoveSkill(superForm);
        Advance(2);
    }
    // No expectation follows here. The level is left 0.2 seconds after both super guns were given,
    // and time then runs on, so this part checks that leaving in the middle of their work goes
    // through without an error.
    Give(SkillId::SuperPistol);
    Give(SkillId::SuperSniperRifle);
    Advance(0.2);
    LeaveLevel();
    Advance(2);
}

TEST_F(HeroSkillsTest, AnUpgradeReplacesTheObjectAndStopsAtTheLastLevel) {
    StartUnarmed();
    // Upgrading needs the skill to be owned already, so it reports false here and adds nothing
    // that the next Give would build on.
    EXPECT_FALSE(Skills().TryUpgradeSkill(SkillId::Pistol, 1));
    Give(SkillId::Pistol);
    const auto first = Skills().Find(SkillId::Pistol);
    EXPECT_TRUE(first->IsUniqueSkill());

    // Asks for far more levels than exist. The level stops at the maximum, and the object held in
    // `first` is gone because an upgrade builds a new one instead of changing the old.
    Give(SkillId::Pistol, 99);
    Step();
    EXPECT_FALSE(first);
    EXPECT_EQ(Skills().GetLevelOfSkill(SkillId::Pistol), SkillManager::MaxLevelOf(SkillId::Pistol));
    EXPECT_EQ(Skills().Find(SkillId::Pistol)->SkillLevel(), SkillManager::MaxLevelOf(SkillId::Pistol));

    // Once the skill set is disposed, giving a skill must leave no object under its root.
    Skills().Dispose();
    Give(SkillId::Pistol);
    Step();
    EXPECT_EQ(Skills().Root()->ChildCount(), 0);
}

TEST_F(HeroSkillsTest, TheMagazineEmptiesAtTheNearestEnemyAndIsRefilledSoonerWithTheCooldownStat) {
    TunePistol(R"("_maxAmmo": 3, "_shotCooldown": {"_cooldown": 0.2}, "_reloadCooldown": {"_cooldown": 3})");
    StartUnarmed();
    const Enemy farther = Dummy({3, 0}), nearer = Dummy({0, -2});
    Give(SkillId::Pistol);
    Advance(0.2);
    EXPECT_FLOAT_EQ(Taken(nearer), 1);
    // Three shots 0.2 seconds apart empty the magazine about 0.4 seconds after the first. The
    // reload takes 3 seconds, so at 1.5 seconds the damage still stands at three hits of 1.
    Advance(1.3);
    EXPECT_FLOAT_EQ(Taken(nearer), 3);

    // The multiplier drops from 1 to 0.5, which turns the 3-second reload into 1.5 seconds. The
    // next three shots then fit in before the check at 2.5 seconds, while an unchanged reload
    // would still be running, so the stat must also act on a reload that has already begun.
    Stats().AttackCooldown().AddMultiplier(SkillId::AttackCooldown, -0.5f);
    Advance(1);
    EXPECT_FLOAT_EQ(Taken(nearer), 6);
    EXPECT_EQ(Taken(farther), 0);
}

// Five levels of bullet speed make each step of a bullet long, and the dummy stands only 0.5 away,
// where a check made at the end of a step could already be past it.
TEST_F(HeroSkillsTest, TheFastestBulletsStillHitAnEnemyThatTouchesTheHero) {
    StartUnarmed();
    Give(SkillId::BulletSpeed, 5);
    for (const SkillId gun : {SkillId::Pistol, SkillId::SniperRifle}) {
        const Enemy biter = Dummy({0, 0.5f});
        Give(gun);
        Advance(0.2);
        EXPECT_GT(Taken(biter), 0) << engine::EnumName(gun);
        Skills().RemoveSkill(gun);
        biter->InstantKill();
    }
}

TEST_F(HeroSkillsTest, ABulletPiercesItsCountAndFadesByItsCurve) {
    TunePistol(R"("_damageConfig": {"_piercingCount": 2, "_isDamageByLifetimeActive": true,
                                    "_damageByLifetime": [[0, 1], [1, 0]]})");
    StartUnarmed();
    // A piercing count of 2 lets the bullet through two enemies and ends it at the third, so the
    // fourth stays unhurt. At speed 10 the first three are reached after roughly 0.2, 0.3 and 0.4
    // seconds of a 0.9-second life, and the falling curve gives each of them less than the one
    // before.
    const std::vector row{Dummy({0, 2}), Dummy({0, 3}), Dummy({0, 4}), Dummy({0, 5})};
    Give(SkillId::Pistol);
    Advance(1);
    EXPECT_GT(Taken(row[0]), Taken(row[1]));
    EXPECT_GT(Taken(row[1]), Taken(row[2]));
    EXPECT_GT(Taken(row[2]), 0);
    EXPECT_EQ(Taken(row[3]), 0);
}

TEST_F(HeroSkillsTest, WithNoEnemyTheShotGoesAheadBouncesOffTheScreenAndReturnsToItsPool) {
    TunePistol(R"("_isReflectingFromScreenBounds": true)");
    StartUnarmed();
    Hero().SetLookDirection(Vector2(-1, 0));
    Give(SkillId::Pistol);
    Advance(0.1);
    const auto bullet = Require("Bullet").Get<BulletStraight>();
    // With no target the shot takes the look direction, here to the left at speed 10. By 0.7
    // seconds the screen edge has turned it round, and its Up direction must turn with the
    // velocity.
    EXPECT_NEAR(bullet->Velocity().x, -10, 0.01);
    Advance(0.6);
    EXPECT_NEAR(bullet->Velocity().x, 10, 0.01);
    EXPECT_NEAR(bullet->Node().Up().x, 1, 0.01);
    // At 1.3 seconds the 0.9-second lifetime is over, and being idle is how a bullet shows that it
    // is back in its pool.
    Advance(0.6);
    EXPECT_TRUE(bullet->IsIdle());
}

TEST_F(HeroSkillsTest, AFinishedBulletHidesWhileItsTrailFadesAndFliesAgainAtItsAuthoredSize) {
    TunePistol(R"("_reloadCooldown": {"_cooldown": 1.5})");
    Assets::Patch("Skills/Pistol/Bullet", R"({"components": {"BulletIndividualDamage":
        {"_trailFadeDuration": 0.25, "_isScaleByLifetimeEnabled": true, "_scaleAtEndOfLife": 0.5}}})");
    StartUnarmed();
    const Enemy target = Dummy({0, 5});
    Give(SkillId::Pistol);
    ASSERT_TRUE(RunUntil([&] { return Taken(target) > 0; }, 1));
    const auto bullet = Require("Bullet").Get<BulletStraight>();
    // The hit has already switched the view off, so the search must include inactive objects to
    // find it.
    const SceneObject& view =
        bullet->Node().GetInChildren<engine::SpriteRenderer>(engine::Search::IncludeInactive)->Node();
    // The target at distance 5 is reached after about half a second of the 0.9-second life. By
    // then the scale is well on its way from 1 to 0.5, hence the bound of 0.9.
    const float shrunk = view.LocalScale().x;
    EXPECT_LT(shrunk, 0.9f);
    EXPECT_FALSE(view.IsActiveSelf());
    EXPECT_FALSE(bullet->Node().Get<engine::Collider>()->IsEnabled());
    // The trail takes 0.25 seconds to fade. The bullet must stay out of the pool at 0.2 seconds
    // and be back at 0.3, with its view switched on again for the next flight.
    Advance(0.2);
    EXPECT_FALSE(bullet->IsIdle());
    Advance(0.1);
    EXPECT_TRUE(bullet->IsIdle());
    EXPECT_TRUE(view.IsActiveSelf());

    // Without the target the second flight cannot end in a hit. The multiplier of 0.2 cuts the
    // 1.5-second reload to 0.3, so the wait is short.
    target->InstantKill();
    Stats().AttackCooldown().AddMultiplier(SkillId::AttackCooldown, -0.8f);
    ASSERT_TRUE(RunUntil([&] { return !bullet->IsIdle(); }));  // the pool comes round to it again
    // Read just after launch, when the shrinking has hardly begun. A scale carried over from the
    // last flight would still be below 0.9.
    EXPECT_GT(view.LocalScale().x, 0.95f);
}

TEST_F(HeroSkillsTest, TheBeamBurnsEveryoneInItAtIntervalsUntilItGoesOff) {
    Assets::Patch("Skills/SuperSniperRifle/Level1", R"({"components": {"SuperSniperRifleSkill": {
        "_shotCooldown": {"_cooldown": 100}, "_beamAttackDuration": 0.85, "_beamAttackCooldown": 0.31,
        "_damageConfig": {"_baseDamage": 1}}}})");
    StartUnarmed();
    // The beam lasts 0.85 seconds and strikes every 0.31, so it hits at about 0, 0.31 and 0.62
    // seconds, and a fourth hit at 0.93 would come too late. The shot cooldown of 100 keeps a
    // second beam out of the two seconds watched.
    const Enemy front = Dummy({0, 2}), dying = Dummy({0, 3}), back = Dummy({0, 5}), aside = Dummy({3, 0});
    // Health for one and a half hits makes this enemy die on the second strike, in the middle of
    // the beam. The enemies before and behind it must still take all three.
    dying->SetHealth(Stats().Attack().Value() * 1.5f);
    Give(SkillId::SuperSniperRifle);
    Advance(2);
    EXPECT_FLOAT_EQ(Taken(front), 3);
    EXPECT_FLOAT_EQ(Taken(back), 3);
    EXPECT_EQ(Taken(aside), 0);
}

TEST_F(HeroSkillsTest, EachLevelOfABonusReplacesTheLastAndMovesItsOwnStatOnly) {
    constexpr int Levels = 5;
    // Eighths are exact in binary floating point, so the multipliers can be compared with
    // EXPECT_EQ. Level 3, for example, gives exactly 1.375.
    const auto deltaAt = [](int level) { return static_cast<float>(level) / 8; };
    const auto& types = engine::EnumEntries<PlayerStatType>();
    for (const auto& [type, name] : types) {
        // Stats without a skill of the same name are left out by the parse in the loop condition,
        // just as the second loop skips them.
        for (int level = 1; level <= Levels && engine::ParseEnum<SkillId>(name); ++level) {
            Assets::Patch(
                fmt::format("Skills/{}/Level{}", name, level),
                fmt::format(R"({{"components": {{"{}Skill": {{"_multiplierDelta": {}}}}}}})", name, deltaAt(level)));
        }
    }
    StartUnarmed();
    const auto multipliers = [&] {
        std::vector<float> values;
        for (const auto& type : types) values.push_back(Stats().At(type.Value).GetMultiplier());
        return values;
    };
    for (const auto& [type, name] : types) {
        const auto id = engine::ParseEnum<SkillId>(name);
        if (!id) continue;
        std::vector<float> expected = multipliers();
        for (int level = 1; level <= Levels; ++level) {
            Give(*id);
            // A new level replaces the old delta, so level 2 gives 1.25 and not 1.375. The index
            // works because the multipliers are gathered in the order of the enum's entries, which
            // must run from zero without gaps.
            expected[static_cast<std::size_t>(type)] = 1 + deltaAt(level);
            EXPECT_EQ(multipliers(), expected) << name << " " << level;
        }
    }
}

TEST_F(HeroSkillsTest, RegenerationHealsAtOnceAndThenByItsInterval) {
    Assets::Patch("Skills/Regeneration/Level1", R"({"components": {"RegenerationSkill":
        {"_cooldown": {"_cooldown": 1}, "_hpPercentAmount": 0.1}}})");
    StartUnarmed();
    // From half health, one heal of 10 percent comes at once and another after 1 second, which
    // makes 70 percent. The check at 1.5 seconds falls before the third.
    Hero().SetHealth(Hero().HealthMax() / 2);
    Give(SkillId::Regeneration);
    Advance(1.5);
    EXPECT_FLOAT_EQ(Hero().Health(), Hero().HealthMax() * 0.7f);
}

TEST_F(HeroSkillsTest, TheMagnetSkillReachesFartherAndReplacesTheBuiltInOne) {
    StartUnarmed();
    const auto gem =
        Await(Level().FieldItemsManager().SpawnFieldItem(FiledItemType::XpSmall, Hero().Position() + Vector3(3, 0, 0)));
    Advance(0.2);
    // Shows first that the built-in magnet does not reach a gem 3 units away, so its later
    // collection is the skill's doing.
    EXPECT_FALSE(gem->IsCollecting());
    Give(SkillId::Magnet, 5);
    EXPECT_TRUE(RunUntil([&] { return !gem; }, 3));
    EXPECT_FALSE(Hero().InternalMagnet());
}

TEST_F(HeroSkillsTest, OnlyMeleeIsStruckBackAndLowHealthStrengthensOnlyWhileItLasts) {
    StartUnarmed();
    // The hero cannot be hurt for a while after the start, so the hits have to wait until that
    // ends.
    ASSERT_TRUE(RunUntil([] { return !Hero().HasInvulnerability(); }));
    Give(SkillId::StrikeBack);
    Give(SkillId::UniqueAttackLowHealth);
    const Enemy striker = Dummy({3, 0});
    Hero().Hit(1, striker);
    EXPECT_EQ(Taken(striker), 0);
    Hero().Hit(1, striker, CharacterControllerBase::DamageType::Melee);
    EXPECT_GT(Taken(striker), 0);

    const float plain = Stats().CalculatePlayerSkillDamage(1, true);
    // With one health point left the bonus raises the damage computed with `true`, while the call
    // with `false` still gives the plain amount. Healing to full must take the bonus away again.
    Hero().SetHealth(1);
    EXPECT_GT(Stats().CalculatePlayerSkillDamage(1, true), plain);
    EXPECT_EQ(Stats().CalculatePlayerSkillDamage(1, false), plain);
    Hero().Heal(Hero().HealthMax());
    EXPECT_EQ(Stats().CalculatePlayerSkillDamage(1, true), plain);
}

}  // namespace
