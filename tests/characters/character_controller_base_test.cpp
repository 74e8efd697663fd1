/*
 * Pins down what a character does when it is hit, healed, killed, renamed or taken out of play,
 * and what the player sees of it. The tests spawn a dummy or a prop into the level, act on it
 * directly, and compare the returned damage, the health and the effects found in the scene.
 * Bleeding and effects need time, so the level is advanced between the action and the reading.
 * Health carries over from hit to hit within a test, so the order of calls matters.
 */
#include "battle/managers/core_pooling_manager.h"
#include "battle/managers/enemies_manager.h"
#include "characters/base/fx/damage_count_fx.h"
#include "characters/base/fx/damage_count_text_fx.h"
#include "characters/base/fx/defence_fx.h"
#include "characters/base/fx/moving_to_target.h"
#include "characters/character_fixture.h"
#include "engine/canvas/label.h"
#include "engine/render/sprite_renderer.h"
#include "scenarios/level_director.h"

namespace {

using core::CharacterControllerBase;

// The direct damage is zero and the bleed flag is set. Callers read the health after this call,
// which leaves out whatever the hit itself took.
void Wound(CharacterControllerBase& character, float bleedDamage, float seconds) {
    character.Hit(0.f, {}, CharacterControllerBase::DamageType::Unknown, false, true, bleedDamage, seconds);
}

TEST_F(CharacterTest, DefenceSoftensHitsDownToTheMinimumAndShowsItsShieldOnce) {
    const auto enemy = SpawnDummy({3, 0}, R"({"_defenceBase": 5})");
    EXPECT_EQ(enemy->Hit(60.f), 55.f);
    EXPECT_TRUE(Showing<core::DefenceFx>().empty());
    // 4 - 5 is below zero and is raised to the minimum of 1, while 6 - 5 is exactly 1.
    EXPECT_EQ(enemy->Hit(4.f), 1.f);
    EXPECT_EQ(enemy->Hit(6.f), 1.f);
    EXPECT_EQ(Showing<core::DefenceFx>().size(), 1u);
    EXPECT_EQ(enemy->Hit(3.f, {}, {}, false, false, 0.f, 0.f, /*ignoreDefence=*/true), 3.f);
    // 100 - 55 - 1 - 1 - 3 = 40: the last hit passed the defence in full.
    EXPECT_EQ(enemy->Health(), 40.f);
    enemy->Heal(1000.f);
    EXPECT_EQ(enemy->Health(), 100.f);
}

TEST_F(CharacterTest, AKillingHitTakesOnlyWhatWasLeftAndTheDeadDieNoMore) {
    const auto enemy = SpawnDummy({3, 0});
    int deaths = 0;
    enemy->OnDeath.Add(engine::Unowned([&] { ++deaths; }));
    EXPECT_EQ(enemy->Hit(130.f), 100.f);
    // The returned damage is cut to the 100 that were left, but the health itself goes below zero.
    EXPECT_EQ(enemy->Health(), -30.f);
    EXPECT_EQ(enemy->Hit(5.f), 0.f);
    enemy->InstantKill();
    enemy->SetHealth(-1.f);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(Level().EnemiesManager().EnemiesKilled(), 1);
}

TEST_F(CharacterTest, BleedsStackLoseDefenceEachAndEndWithOneLastPoint) {
    const float tick = Level().Constants().BleedDamageCooldown;
    const auto enemy = SpawnDummy({4, 0}, R"({"_defenceBase": 3, "_speed": 0.01})");
    Wound(*enemy, 5.f, tick * 1.5f);
    Wound(*enemy, 2.f, tick * 1.5f);
    const float wounded = enemy->Health();
    Advance(tick * 0.5);
    // Defence 3 leaves 2 of the first bleed and raises the second from -1 to the minimum of 1.
    // Taken off their sum it would leave 7 - 3 = 4.
    EXPECT_EQ(wounded - enemy->Health(), 3.f);
    Advance(tick * 4);
    // A length of 1.5 ticks holds two rounds of 3, and one point for both wounds together ends it.
    EXPECT_EQ(wounded - enemy->Health(), 3.f + 3.f + 1.f);
}

TEST_F(CharacterTest, AnActorIsKnownByItsNameOnlyWhileItIsInPlay) {
    const auto actor = [](const std::string& name) { return Level().LevelDirector().GetActor(name); };
    const auto enemy = SpawnDummy({3, 0}, R"({"_actorId": "warden"})");
    EXPECT_EQ(actor("warden"), enemy);
    enemy->SetActorId("traitor");
    EXPECT_FALSE(actor("warden"));
    EXPECT_EQ(actor("traitor"), enemy);
    enemy->Node().SetActive(false);
    EXPECT_FALSE(actor("traitor"));
    enemy->Node().SetActive(true);
    // The name given at run time is lost with the deactivation, and the one from the data counts
    // again.
    EXPECT_EQ(actor("warden"), enemy);
}

TEST_F(CharacterTest, DamageNumbersAreSpelledCentredCappedAndCleanedUp) {
    const auto enemy = SpawnDummy({3, 0}, R"({"_healthMaxBase": 100000})");
    enemy->Hit(1204.5f);
    const auto digits = Showing<core::DamageDigit>();
    ASSERT_EQ(digits.size(), 4u);
    const core::CoreConstants& constants = Level().Constants();
    for (std::size_t i = 0; i < digits.size(); ++i) {
        EXPECT_EQ(digits[i]->Node().Get<engine::SpriteRenderer>()->Sprite(), constants.DigitSprites.at({"1204"[i]}));
    }
    // Equal distances to either side of zero mean that the row is centred on its parent.
    EXPECT_NEAR(digits.front()->Node().LocalPosition().x, -digits.back()->Node().LocalPosition().x, 1e-5f);

    for (int i = 0; i < 50; ++i) enemy->Hit(7.f);
    // 51 hits asked for a number, so 20 of them went without.
    EXPECT_EQ(Showing<core::DamageCountFx>().size(), 31u);
    Advance(1.5);
    EXPECT_TRUE(Showing<core::DamageDigit>().empty());
    EXPECT_EQ(core::DamageCountFx::Count(), 0);

    enemy->Hit(7.f);
    LeaveLevel();
    // The count is static and outlives the level, so a number still on display must give up its
    // place when the level goes.
    EXPECT_EQ(core::DamageCountFx::Count(), 0);
}

TEST_F(CharacterTest, AMarkerFollowsOneLifeOfItsTarget) {
    engine::Assets::Provide("Marker", R"({"components": {"MovingToTarget": {}}})");
    const auto marker = Level().PoolingManager().Take<core::MovingToTarget>("Marker");
    const auto enemy = SpawnDummy({4, 0});
    marker->SetTarget(enemy);
    Advance(0.5);
    const Vector3 followedTo = marker->Node().Position();
    EXPECT_EQ(followedTo, enemy->Position());
    // A new id stands for a new life of the same pooled object, which the marker must not follow.
    enemy->SetUniqueId();
    Advance(0.5);
    EXPECT_EQ(marker->Node().Position(), followedTo);
    EXPECT_NE(enemy->Position(), followedTo);
}

TEST_F(CharacterTest, APropSumsRapidHitsIntoFewNumbersAndBreaksByItsCallbacks) {
    const auto node = Spawn(R"({"children": {"Whole": {}, "Rubble": {"active": false}}, "components": {
        "DestructibleObject": {"_healthMax": 100, "_showDefenceFx": false,
            "_onDie": [{"target": "@Rubble", "call": "SetActive", "argument": true}]}}})");
    const auto prop = node->Get<CharacterControllerBase>();
    Await(prop->Initialize());
    const auto hitAndRead = [&](float damage, double thenWait) {
        const std::size_t before = Showing<core::DamageCountTextFx>().size();
        prop->Hit(damage);
        // The text is read before the wait and counts only if the hit added a number.
        const auto texts = Showing<core::DamageCountTextFx>();
        const std::string text =
            texts.size() > before ? texts.back()->Node().GetInChildren<engine::Label>()->Text() : "";
        Advance(thenWait);
        return text;
    };
    EXPECT_EQ(hitAndRead(3, 0.07), "-3");
    EXPECT_EQ(hitAndRead(4, 0.07), "");
    EXPECT_EQ(hitAndRead(5, 0.15), "");
    // 4 + 5 + 1: the two silent hits were held back and are shown together with this one, 0.29 s
    // after the first number.
    EXPECT_EQ(hitAndRead(1, 0.07), "-10");
    EXPECT_EQ(hitAndRead(9, 1.0), "");
    // The 9 held back before the long pause is not added to this number.
    EXPECT_EQ(hitAndRead(2, 0.3), "-2");
    EXPECT_FALSE(node->Find("Rubble")->IsActiveSelf());
    // 24 of the 100 health are gone by now, so this hit kills, and a killing hit shows no number.
    EXPECT_EQ(hitAndRead(500, 0), "");
    EXPECT_TRUE(node->Find("Rubble")->IsActiveSelf());
}

}  // namespace
