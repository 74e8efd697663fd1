/*
 * Checks the data side of skills: configs and damage records read from JSON, stat multipliers, the
 * geometry helpers and the damage table. The first tests need no level and work on records parsed
 * from short texts. The others start one, because they need the hero's owned skills, stats, screen
 * or skill manager. Many checks concern what happens at the edges, such as duplicates, empty
 * input, values outside a range and sources that were never added.
 */
#include "battle/core_constants.h"
#include "engine/core/codecs.h"
#include "engine/core/json.h"
#include "engine/render/sprite.h"
#include "frame/events/common_events.h"
#include "skills/economy/skills_colors.h"
#include "skills/framework/bullet_damage_config.h"
#include "skills/framework/skill_config_base.h"
#include "skills/framework/skill_helper.h"
#include "skills/skills_fixture.h"

namespace {

using namespace core;
using SkillRecordsTest = support::SkillsTest;

// Builds a config from JSON text through the engine's own reader, so a test can state just the
// fields it cares about.
SkillConfigBase ConfigOf(std::string_view json) {
    SkillConfigBase config;
    engine::ReadStoredJson(config, engine::Json::Parse(json));
    return config;
}

TEST(SkillRecords, LevelsAreFoundByTheirNumberAndSkillsByTheirExactName) {
    // The levels are out of order and level 1 occurs twice. Lookup goes by the number and not by
    // the position, the first match wins, and the maximum is the highest number, 3, although there
    // are four entries.
    const SkillConfigBase config = ConfigOf(R"({"_skillId": "Pistol", "_levels": [
        {"_level": 3, "_name": "c"}, {"_level": 1, "_name": "a"}, {"_level": 2, "_name": "b"},
        {"_level": 1, "_name": "again"}]})");
    EXPECT_EQ(config.MaxLevel(), 3);
    EXPECT_EQ(config.GetLevel(1)->Name(), "a");
    EXPECT_EQ(config.GetLevel(3)->Name(), "c");
    // The two lookups treat a missing level differently: GetLevel returns null, while LevelAt
    // throws. A config without levels has no maximum and throws as well.
    EXPECT_EQ(config.GetLevel(4), nullptr);
    EXPECT_THROW(config.LevelAt(4), std::out_of_range);
    EXPECT_THROW(ConfigOf("{}").MaxLevel(), std::logic_error);

    EXPECT_EQ(static_cast<int>(SkillIdTypeExtensions::ToSkillIdType("TitanPistol")), 1002);
    EXPECT_THROW(SkillIdTypeExtensions::ToSkillIdType("titanpistol"), std::invalid_argument);
}

TEST(SkillRecords, AClonedDamageConfigKeepsItsKindButNeverTheDamageByLifetime) {
    BulletDamageConfig bullet;
    engine::ReadStoredJson(bullet, engine::Json::Parse(R"({"_baseDamage": 3, "_isDamageByLifetimeActive": true,
        "_damageByLifetime": [[0, 1], [1, 0]], "_pushForce": 2, "_piercingCount": 1, "_hasBleed": true,
        "_bleedBaseDamage": 4, "_bleedBaseDuration": 5})"));
    const auto copy = bullet.Clone();
    // The lifetime curve and its switch are left out of the copy on purpose of the check, while
    // the other fields below come across unchanged.
    EXPECT_FALSE(copy->IsDamageByLifetimeActive());
    EXPECT_TRUE(copy->DamageByLifetime().IsEmpty());
    EXPECT_EQ(dynamic_cast<const AreaDamageConfig*>(copy.get()), nullptr);
    EXPECT_EQ(std::tuple(copy->BaseDamage(), copy->PushForce(), copy->PiercingCount(), copy->HasBleed(),
                         copy->BleedBaseDamage(), copy->BleedBaseDuration()),
              std::tuple(3.f, 2.f, 1, true, 4.f, 5.f));
    // The copy is a separate object, so changing it must leave the source at 3.
    copy->SetBaseDamage(9);
    EXPECT_EQ(bullet.BaseDamage(), 3);

    // Cloning must keep the derived kind and its radius, or an area hit would lose its size when
    // copied.
    const auto area = AreaDamageConfig(1, 0, 0, false, 0, 0, 2.5f).Clone();
    ASSERT_NE(dynamic_cast<const AreaDamageConfig*>(area.get()), nullptr);
    EXPECT_EQ(dynamic_cast<const AreaDamageConfig&>(*area).AreaDamageRadius(), 2.5f);
}

TEST_F(SkillRecordsTest, RequirementsAskForTheOwnedLevelAndMakeASuperSkillWhateverItsType) {
    StartUnarmed();
    // Having requirements is what makes a skill super, not its declared type, so the types here
    // are set the opposite way round.
    const SkillConfigBase super = ConfigOf(R"({"_type": "Passive", "_requiresMinSkillLevels": {"Pistol": 3}})");
    const SkillConfigBase plain = ConfigOf(R"({"_type": "Super"})");
    EXPECT_TRUE(super.IsSuperSkill());
    EXPECT_FALSE(plain.IsSuperSkill());
    EXPECT_TRUE(plain.IsRequirementsChecked(Skills()));

    EXPECT_FALSE(super.IsRequirementsChecked(Skills()));
    // The pistol goes from not owned to level 2 and then 3. Owning it is not enough, since the
    // requirement asks for at least level 3.
    Give(SkillId::Pistol, 2);
    EXPECT_FALSE(super.IsRequirementsChecked(Skills()));
    Give(SkillId::Pistol);
    EXPECT_TRUE(super.IsRequirementsChecked(Skills()));

    SkillsColors colors;
    for (const auto& [type, name] : engine::EnumEntries<SkillType>()) {
        // Each type gets its own sprite object, so comparing pointers tells which type was chosen.
        colors.SkillColors[type] = std::make_shared<engine::Sprite>();
    }
    EXPECT_EQ(colors.GetSpriteBySkill(&super), colors.SkillColors.at(SkillType::Super));
    EXPECT_EQ(colors.GetSpriteBySkill(&plain), colors.SkillColors.at(SkillType::Super));
    EXPECT_EQ(colors.GetSpriteBySkill(nullptr), colors.SkillColors.at(SkillType::Default));
    EXPECT_EQ(colors.GetSpriteBySkill(&SkillConfigBase::Of(SkillId::Attack)),
              colors.SkillColors.at(SkillType::Passive));
}

TEST_F(SkillRecordsTest, StatsAddOneDeltaPerSourceAndTellOnlyOfAdditions) {
    StartUnarmed();
    // Declared before the listener, so it outlives the callback that holds a reference to it.
    std::vector<std::pair<float, float>> told;
    const Guard listening = events::GlobalEventManager::Listen<events::PlayerStatFloatChangedCoreEvent>(
        [&](const auto& change) { told.emplace_back(change.OldValue, change.NewValue); });
    PlayerStatFloat& attack = Stats().Attack();
    const float base = attack.BaseValue();
    ASSERT_EQ(attack.Value(), base);
    EXPECT_FLOAT_EQ(Stats().Speed().Value(), Stats().Speed().BaseValue() * Level().Constants().PlayerSpeedBase);

    attack.AddMultiplier(SkillId::Attack, 0.2f);
    // The same source replaces its delta instead of adding to it, so the multiplier is 1.2 and not
    // 1.4. Listeners are told all the same, with equal old and new values.
    attack.AddMultiplier(SkillId::Attack, 0.2f);
    EXPECT_FLOAT_EQ(attack.GetMultiplier(), 1.2f);
    ASSERT_EQ(told.size(), 2u);
    EXPECT_EQ(told[1].first, told[1].second);

    // Different sources add up: 1 + 0.2 + 0.3 = 1.5. Removing them again is not announced, so the
    // count below stays at three, and removing a source that was never added changes nothing.
    attack.AddMultiplier(SkillId::StrikeBack, 0.3f);
    EXPECT_FLOAT_EQ(attack.Value(), base * 1.5f);
    attack.RemoveMultiplier(SkillId::Speed);
    attack.RemoveMultiplier(SkillId::StrikeBack);
    EXPECT_FLOAT_EQ(attack.Value(), base * 1.2f);
    EXPECT_EQ(told.size(), 3u);

    attack.AddMultiplier(SkillId::Attack, -1.f);
    EXPECT_EQ(attack.Value(), 0);
    // The sum is not held at zero: 1 - 1.5 gives a negative multiplier and a negative value.
    attack.AddMultiplier(SkillId::Attack, -1.5f);
    EXPECT_LT(attack.Value(), 0);

    // Picks the delta that makes the attack exactly 48, as the other sources are gone by now.
    // Damage 10 then gives 480, and the unique bonus of 1.5 raises it to 720 when the flag is set.
    attack.AddMultiplier(SkillId::Attack, 48 / base - 1);
    Stats().UniqueSkillAttack().AddMultiplier(SkillId::UniqueAttackLowHealth, 0.5f);
    EXPECT_FLOAT_EQ(Stats().CalculatePlayerSkillDamage(10, true), 720);
    EXPECT_FLOAT_EQ(Stats().CalculatePlayerSkillDamage(10, false), 480);
}

TEST_F(SkillRecordsTest, AimPointsRingTheCentreAndTurnsGrowWithTheDistance) {
    StartUnarmed();
    // Starts with an old entry to show that the list is cleared even when no points are asked for.
    std::vector<Vector3> ring{Vector3(9)};
    SkillHelper::GetCarouselAimPoints(ring, Vector3(0), 0, 2);
    EXPECT_TRUE(ring.empty());
    SkillHelper::GetCarouselAimPoints(ring, Vector3(1, 1, 0), 4, 2);
    ASSERT_EQ(ring.size(), 4u);
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const Vector3 next = ring[(i + 1) % ring.size()] - Vector3(1, 1, 0), here = ring[i] - Vector3(1, 1, 0);
        EXPECT_NEAR(glm::length(here), 2, 1e-4);
        // Four points lie a quarter turn apart, so neighbouring arms are perpendicular. The modulo
        // above closes the ring from the last point to the first.
        EXPECT_NEAR(glm::dot(here, next), 0, 1e-4);
        EXPECT_GT(here.x * next.y - here.y * next.x, 0);  // counter-clockwise
    }

    for (int i = 0; i < 10; ++i) {
        const Vector3 aimer(0);
        EXPECT_EQ(std::abs(SkillHelper::GetRandomRotationByDistance(aimer, {1, 0, 0}, 4, 16, 10, 30)), 10);
        EXPECT_EQ(std::abs(SkillHelper::GetRandomRotationByDistance(aimer, {5, 0, 0}, 4, 16, 10, 30)), 30);
        // The limits are compared with the squared distance. Here 3 squared is 9, halfway between
        // 1 and 17, which gives 20, halfway between 10 and 30. The sign is random, hence the
        // absolute value, and outside the limits the angle stays at 10 or 30.
        EXPECT_FLOAT_EQ(std::abs(SkillHelper::GetRandomRotationByDistance(aimer, {0, 3, 0}, 1, 17, 10, 30)), 20);
    }

    const engine::Rect screen = SkillHelper::GetScreenRect();
    std::vector<Vector2> centres;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 2; ++column) {
            centres.push_back(screen.Min() + screen.Size() * Vector2((column + 0.5f) / 2, (row + 0.5f) / 4));
        }
    }
    // With both extra arguments at zero the points fall on the centres of the cells. Their order
    // is not fixed, so each centre is matched by counting the points close to it.
    std::vector<Vector2> points = SkillHelper::GetRandomDistributedPointsOnScreen(8, 0, 0);
    for (const Vector2& centre : centres) {
        EXPECT_EQ(std::ranges::count_if(points, [&](Vector2 p) { return glm::distance(p, centre) < 1e-3f; }), 1);
    }
    EXPECT_EQ(SkillHelper::GetRandomDistributedPointsOnScreen(3).size(), 3u);
}

TEST_F(SkillRecordsTest, TheDamageTableHoldsAZeroForEveryLevelOfThePool) {
    StartUnarmed();
    SkillAnalytics& table = Level().SkillManager().Analytics();
    table.AddSkillDamage(SkillId::Pistol, 1, 50);
    const auto& pistol = table.SkillsDamage().at(SkillId::Pistol);
    ASSERT_EQ(std::ssize(pistol), SkillConfigBase::Of(SkillId::Pistol).MaxLevel());
    // Counting along with the loop shows that the keys run from 1 upwards in order and without
    // gaps.
    for (int level = 1; const auto& [key, damage] : pistol) {
        EXPECT_EQ(key, level++);
        EXPECT_EQ(damage, 0);
    }
    // A skill may be listed once only, and a repeated id makes the constructor throw.
    const std::vector twice{SkillId::Pistol, SkillId::Attack, SkillId::Pistol};
    EXPECT_THROW(SkillAnalytics{twice}, std::invalid_argument);
}

}  // namespace
