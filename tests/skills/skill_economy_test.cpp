/*
 * Checks how skills are offered, chosen, re-rolled and paid for in a level, from the lists that
 * SkillManager draws up to the popups the player taps. The fixture sets small fixed constants and
 * narrows the level's skill pool, which makes random offers predictable enough to assert on. Tests
 * about the rules call the manager directly, while those about the popups collect gems or queue a
 * boss crate and then tap screen objects by their path. Constants and level patches go in before
 * the level starts.
 */
#include <set>

#include "battle/items/boss_crate_type.h"
#include "battle/managers/coin_manager.h"
#include "battle/managers/core_action_queue_manager.h"
#include "engine/assets/load_asset.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/render/sprite.h"
#include "frame/events/common_events.h"
#include "progress/commands/settings_commands.h"
#include "progress/player_progress.h"
#include "skills/economy/offer_slots.h"
#include "skills/economy/roulette_slot.h"
#include "skills/economy/select_skill_ui.h"
#include "skills/framework/skill_config_base.h"
#include "skills/skills_fixture.h"
#include "support/lobby_driver.h"
#include "ui/localization/language.h"
#include "ui/ui_manager.h"

namespace {

using namespace core;
using engine::Assets;
using enum SkillId;
using Ids = std::vector<SkillId>;

// Icons are compared by address, which relies on an asset path giving the same sprite object each
// time it is loaded. The pointer returned owns nothing.
const engine::Sprite* Icon(const std::string& name) {
    return engine::LoadAsset<const engine::Sprite>("Art/Icons/" + name).get();
}

const engine::Sprite* IconAt(const SceneObject& node) {
    return node.Get<engine::Image>()->Sprite().get();
}

// Starts levels with a chosen skill pool and offers short ways to level up, tap and read the
// results. Its constants hold for all the tests here, and a test that calls Tune lays its own
// values over them.
class SkillEconomyTest : public support::SkillsTest {
protected:
    SkillEconomyTest() {
        Tune(R"("SkillsToSelectCount": 3, "ActiveSkillProbForSlots": [1, 1, -1], "MaxActiveSlotsToUseProb": 2,
                "MaxSkillUpgradesInBossCrate": 2, "BossCrateSlotsCount": {"Medium": 3}, "HealRewardPercents": 30,
                "SelectSkillPrice": {"_itemId": "crystal", "_count": 1})");
    }

    // The caller passes bare JSON members, and the format string puts the outer braces round them.
    static void Tune(std::string_view constants) { Assets::Patch("Core/Constants", fmt::format("{{{}}}", constants)); }
    /// The level offers these, and the hero's own pistol.
    void StartWithPool(std::string_view names) {
        // The restriction has to be in the level's structure before StartUnarmed begins the level.
        Assets::Patch("Levels/0/Structure",
                      fmt::format(R"({{"_isSkillsRestricted": true, "_includeSkills": [{}]}})", names));
        StartUnarmed();
    }
    static SkillManager& Manager() { return Level().SkillManager(); }
    /// Everything that turns up in many offers.
    static std::set<SkillId> Offered() {
        // An offer holds three skills drawn at random, so one draw cannot show what is possible.
        // Forty draws make it very unlikely that an eligible skill is missed.
        std::set<SkillId> seen;
        for (int i = 0; i < 40; ++i) {
            bool canChange = false;
            for (const SkillId id : Manager().GetSkillsToSelect(Skills(), canChange)) seen.insert(id);
        }
        return seen;
    }

    void LevelUp(int steps = 1) {
        // While a magnet is pending, collected steps are held back. Counting one up around the
        // loop therefore brings all the steps into one popup, and an outer increment made by a
        // test keeps it closed even after this one is taken back.
        Manager().IncrementPendingMagnets();
        for (int i = 0; i < steps; ++i) Manager().OnGemsCollected();
        Manager().DecrementPendingMagnets();
        Advance(0.5);
    }
    void TapAndWait(std::string_view path) {
        Tap(path);
        Advance(1);
    }
    static int Wallet() { return GameSession::PlayerProgress().ItemsState().GetItemCount(configs::ItemId::crystal); }
    /// The icons of the boss crate's slots that the light has stopped on.
    static std::multiset<const engine::Sprite*> LitSlots() {
        // A multiset, because several slots can show the same icon and the number of times
        // matters.
        std::multiset<const engine::Sprite*> lit;
        for (const auto& slot : Require("TakeBossCrateUI").GetAllInChildren<RouletteSlot>()) {
            if (slot->IsSelected()) lit.insert(IconAt(*slot->Node().Find("Icon")));
        }
        return lit;
    }
    static int OwnedLevels() {
        // The sum grows by one with each card taken, whichever skill is on it, so a test can count
        // picks without knowing the random offer.
        int sum = 0;
        for (const auto& [id, level] : Skills().GetAllUpgradeableAddedSkillsByLevels()) sum += level;
        return sum;
    }
};

TEST_F(SkillEconomyTest, OffersRespectTheLevelTheHeroTheSlotsAndTheRecipes) {
    Tune(R"("ActiveSkillSlotsCount": 1, "PassiveSkillSlotsCount": 2)");
    StartWithPool(R"("SniperRifle", "SuperPistol", "Attack", "AttackCooldown", "Speed", "HeroSkillLevelUp")");
    // The pistol is offered as the hero's own although the pool does not name it. The super skill
    // lacks its ingredients, and the sniper rifle belongs to other heroes.
    EXPECT_EQ(Offered(), (std::set{Pistol, Attack, AttackCooldown, Speed}));

    // At its last level the pistol drops out. Attack takes one of the two passive places, so
    // either of the other bonuses may still fill the second.
    Give(Pistol, 5);
    Give(Attack);
    EXPECT_EQ(Offered(), (std::set{Attack, AttackCooldown, Speed}));
    // Asking for the super skill directly must fail as well, since the recipe is checked outside
    // the offers too and AttackCooldown is not owned yet.
    Await(Manager().TryAddOrUpgradeSkill(Hero().Skills(), SuperPistol, 1, false));
    EXPECT_FALSE(Skills().SkillExists(SuperPistol));

    // This fills the last passive place, which shuts out Speed, and completes the recipe. The
    // super skill is offered although the only active place is taken, because it replaces the
    // pistol there.
    Give(AttackCooldown);
    EXPECT_EQ(Offered(), (std::set{SuperPistol, Attack, AttackCooldown}));
    Give(SuperPistol);
    EXPECT_FALSE(Manager().IsSkillAvailable(Pistol));
    EXPECT_EQ(Offered(), (std::set{Attack, AttackCooldown}));
}

TEST_F(SkillEconomyTest, WeaponsFillTheFirstPlacesUntilTheHeroHasEnough) {
    Tune(R"("MaxActiveSlotsToUseProb": 0)");
    // Lifts the limit to certain heroes, which gives this hero a second weapon to be offered.
    Assets::Patch("Configs/Skills/SniperRifle", R"({"_isOnlyForHeroes": []})");
    StartWithPool(R"("SniperRifle", "Attack", "Speed")");
    const auto offersLedByWeapons = [] {
        int count = 0;
        for (int i = 0; i < 30; ++i) {
            bool canChange = false;
            const Ids offer = Manager().GetSkillsToSelect(Skills(), canChange);
            EXPECT_TRUE(canChange);
            EXPECT_EQ(std::set(offer.begin(), offer.end()).size(), 3u);
            // Comparing sets ignores which weapon comes first, and the bool adds 1 or 0 to the
            // count.
            count += std::set{offer.at(0), offer.at(1)} == std::set{Pistol, SniperRifle};
        }
        return count;
    };
    // Without a weapon the hero gets both weapons in the first two places each time. Once one is
    // owned the places are drawn freely: in an even draw, two given skills out of four lead one
    // offer in six, about 5 of 30, far below the bound of 20.
    EXPECT_EQ(offersLedByWeapons(), 30);
    Give(Pistol);
    EXPECT_LT(offersLedByWeapons(), 20);
}

TEST_F(SkillEconomyTest, ACrateLeadsWithASuperSkillAndSpreadsItsUpgrades) {
    StartWithPool(R"("SuperPistol", "Attack", "AttackCooldown")");
    Give(AttackCooldown);
    // Crates upgrade what the hero owns. With one such skill and a limit of two upgrades each,
    // three requested rewards come down to two.
    EXPECT_EQ(Manager().GetBossCrateSkills(Skills(), 3), (Ids{AttackCooldown, AttackCooldown}));
    Give(Pistol, 5);
    Give(Attack, 4);
    // The super skill leads and comes on top of the three upgrades asked for. Attack has one level
    // left and appears once, so AttackCooldown fills the other two.
    EXPECT_EQ(Manager().GetBossCrateSkills(Skills(), 3), (Ids{SuperPistol, Attack, AttackCooldown, AttackCooldown}));
}

TEST_F(SkillEconomyTest, HeldStepsArePickedInOnePopupWhileTheLevelWaits) {
    StartUnarmed();
    // This extra pending magnet outlasts the one inside LevelUp, so the three steps stay held
    // until it is released below.
    Manager().IncrementPendingMagnets();
    LevelUp(3);
    EXPECT_FALSE(Find("SelectSkillUI"));
    Manager().DecrementPendingMagnets();
    Advance(0.5);
    const Ref<SceneObject> popup = Require("SelectSkillUI");
    for (int picks = 1; picks <= 3; ++picks) {
        ASSERT_TRUE(popup);
        EXPECT_LT(Clock::TimeScale(), 0.1f);
        // The point is taken before the first tap, so the second lands on the same spot even if
        // the card has changed or gone by then.
        const Vector2 card = ScreenPointOf(Require("Offers/Skill"));
        Tap(card);
        Advance(0.11);
        Tap(card);  // a double tap takes nothing more
        Advance(1);
        EXPECT_EQ(OwnedLevels(), picks);
    }
    EXPECT_FALSE(popup);
    EXPECT_TRUE(RunUntil([] { return Clock::TimeScale() > 0.9f; }, 3));
}

TEST_F(SkillEconomyTest, ReRollsGrowDearerThroughTheLevelAndAreLimitedToTwoAPick) {
    StartUnarmed();
    const int before = Wallet();
    LevelUp();
    // The price rises by one with each re-roll, so two cost 1 + 2 = 3 crystals, and then the
    // button goes. The next level-up allows re-rolls again but keeps the price, which is why it
    // shows x3.
    TapAndWait("Reroll");
    TapAndWait("Reroll");
    EXPECT_EQ(Wallet(), before - 3);
    EXPECT_FALSE(Find("Reroll"));
    TapAndWait("Offers/Skill");
    LevelUp();
    EXPECT_EQ(Require("Reroll/Price").Get<engine::Label>()->Text(), "x3");

    SkipTutorials({"1", "3", "4"});
    GrantItem(configs::ItemId::coin, -GameSession::PlayerProgress().ItemsState().GetItemCount(configs::ItemId::coin));
    // Leaves the level straight after the tap, while the re-roll is still under way. The lobby
    // must then accept taps as usual.
    Tap("Reroll");
    LeaveLevel();
    EXPECT_TRUE(support::LobbyDriver::CanTap("LevelMapUI/Start"));
}

TEST_F(SkillEconomyTest, AReRollThatCannotBePaidAsksForTheBankAndCostsNothing) {
    Tune(R"("SelectSkillPrice": {"_count": 100000})");
    StartUnarmed();
    LevelUp();
    TapAndWait("Reroll");
    Advance(2);
    TapAndWait("BankUI/Close");
    EXPECT_FALSE(Find("BankUI"));
    // A re-roll that went through would have raised the price, so the unchanged number shows that
    // closing the bank cancelled it.
    EXPECT_EQ(Manager().GetPriceForSkillChange().Count(), 100000);

    // With the money in, the bank closes by itself and the re-roll is made.
    TapAndWait("Reroll");
    Advance(2);
    // Read while the bank is open. The grant matches the price exactly, so the wallet returns to
    // this amount only if the re-roll was paid for once.
    const int before = Wallet();
    GrantItem(configs::ItemId::crystal, 100000);
    Advance(2);
    EXPECT_FALSE(Find("BankUI"));
    EXPECT_EQ(Wallet(), before);
}

TEST_F(SkillEconomyTest, TheReRollGoesAsSoonAsItCouldShowNothingElse) {
    StartWithPool(R"("Attack", "Speed", "Defence")");
    // Each of the four skills has one level left, so the first offer shows three of four and a
    // re-roll can change it. The card taken reaches its last level, and the remaining three fill
    // the cards with nothing to swap in.
    for (const SkillId id : {Pistol, Attack, Speed, Defence}) Give(id, 4);
    LevelUp(2);
    EXPECT_TRUE(Find("Reroll"));
    TapAndWait("Offers/Skill");
    EXPECT_FALSE(Find("Reroll"));
}

TEST_F(SkillEconomyTest, ABonusShowsTheWeaponItCombinesWithUntilBothAreOwned) {
    StartWithPool(R"("AttackCooldown")");
    Give(Pistol, 5);
    // Two steps give two offers in a row. AttackCooldown is the only skill left to learn, so it is
    // on the card both times: first with the pistol as its partner, then, when both are owned,
    // without the pair.
    LevelUp(2);
    EXPECT_EQ(IconAt(Require("Offers/Pairs/First")), Icon("Skills/Pistol"));
    EXPECT_FALSE(Find("Offers/Pairs/Second"));
    TapAndWait("Offers/Skill");
    EXPECT_FALSE(Find("Offers/Pairs"));
    EXPECT_EQ(IconAt(Require("Owned/Active/1/Icon")), Icon("Skills/Pistol"));
    EXPECT_EQ(IconAt(Require("Owned/Passive/1/Icon")), Icon("Skills/AttackCooldown"));
}

TEST_F(SkillEconomyTest, WithNothingLeftToLearnAHealAndCoinsAreOffered) {
    StartWithPool("");
    // The pistol at its last level and an empty pool leave no skill to offer. The low health
    // matters too, since a hero at full health is not offered a heal.
    Give(Pistol, 5);
    Hero().SetHealth(10);
    LevelUp(2);
    EXPECT_FALSE(Find("Offers/Skill"));
    TapAndWait("Offers/Heal");
    EXPECT_NEAR(Hero().Health(), 10 + Hero().HealthMax() * 0.3f, 0.5);
    TapAndWait("Offers/Coins");
    EXPECT_GT(Level().CoinManager().Count(), 0);
}

TEST_F(SkillEconomyTest, OneMissingCardIsCoinsWhileTheHeroHasFullHealth) {
    StartWithPool(R"("Attack")");
    Hero().Heal(Hero().HealthMax());
    LevelUp();
    // Attack and the hero's pistol fill two of the three cards, and the third becomes coins.
    EXPECT_EQ(Require("Offers").GetAllInChildren<SkillSelectSlot>().size(), 2u);
    EXPECT_TRUE(Find("Offers/Coins"));
    EXPECT_FALSE(Find("Offers/Heal"));
}

TEST_F(SkillEconomyTest, ACrateGrantsWhatItsRouletteShowedOnceWhetherWatchedOrSkipped) {
    StartWithPool(R"("Attack", "Speed", "Defence")");
    Give(Attack);
    // Attack starts at level 1 and each crate adds two, so the rounds go from 1 to 3 and from 3 to
    // 5. A third round would have no levels left to show.
    for (const bool skips : {false, true}) {
        const int level = Skills().GetLevelOfSkill(Attack), coins = Level().CoinManager().Count();
        Level().ActionQueueManager().AddAction(Make<TakeBossCrateAction>(BossCrateType::Medium));
        Advance(0.5);
        TapAndWait("Take");
        // The first tap starts the roulette, and a second one while it runs skips to the end.
        if (skips) Tap("Take");
        ASSERT_TRUE(RunUntil([] { return !Find("Take"); }));

        EXPECT_EQ(LitSlots(), (std::multiset{Icon("Skills/Attack"), Icon("Skills/Attack"), Icon("coin")}));

        ASSERT_TRUE(RunUntil([] { return static_cast<bool>(Find("Take")); }));
        // The roulette only shows the rewards. The level must not move until the claim, and the
        // quick second tap below must not grant them again.
        EXPECT_EQ(Skills().GetLevelOfSkill(Attack), level);
        const Vector2 claim = ScreenPointOf(Require("Take"));
        Tap(claim);
        Advance(0.11);
        Tap(claim);
        Advance(1);
        EXPECT_FALSE(Find("TakeBossCrateUI"));
        EXPECT_EQ(Skills().GetLevelOfSkill(Attack), level + 2);
        EXPECT_GT(Level().CoinManager().Count(), coins);
    }
}

TEST_F(SkillEconomyTest, ACratesHealsAndCoinsTakeTurnsUntilTheHealsWouldFillTheHero) {
    Tune(R"("BossCrateSlotsCount": {"Medium": 4})");
    StartWithPool("");
    Give(Pistol, 5);
    const auto heal = Icon("Health"), coin = Icon("coin");
    // A heal gives 30 percent, and the first reward is a heal or coins at even odds.
    for (const auto& [health, expected] : {std::pair{1.f, std::multiset{coin, coin, coin, coin}},
                                           {0.75f, std::multiset{heal, coin, coin, coin}},
                                           {0.1f, std::multiset{heal, heal, coin, coin}}}) {
        // At 75 percent one heal of 30 already fills the hero, so the other three slots are coins.
        // At 10 percent two heals reach 70, and taking turns over four slots gives two of each.
        // Comparing multisets makes it irrelevant which kind came first.
        Hero().SetHealth(Hero().HealthMax() * health);
        Level().ActionQueueManager().AddAction(Make<TakeBossCrateAction>(BossCrateType::Medium));
        Advance(0.5);
        TapAndWait("Take");
        Tap("Take");
        EXPECT_EQ(LitSlots(), expected) << "at health " << health;
        ASSERT_TRUE(RunUntil([] { return static_cast<bool>(Find("Take")); }));
        TapAndWait("Take");
        EXPECT_FALSE(Find("TakeBossCrateUI"));
    }
}

TEST_F(SkillEconomyTest, EverySkillsTextsFitItsCardInBothLanguages) {
    StartUnarmed();
    LevelUp();
    // One real card takes all the texts in turn, so they are measured at the size and font
    // settings the player sees.
    const SceneObject& card = Require("Offers/Skill");
    for (const auto language : {localization::Language::EN, localization::Language::RU}) {
        command_processor::SetLanguageCommand(language).TryExecute();
        Advance(0.1);
        for (const auto& [id, name] : engine::EnumEntries<SkillId>()) {
            if (id == None) continue;
            for (const SkillData& level : SkillConfigBase::Of(id).Levels()) {
                for (const auto& [part, key] :
                     {std::pair{"Name", level.Name()}, {"Description", level.Description()}}) {
                    const auto text = card.Find(part)->Get<ui::LocalizedText>();
                    text->Initialize(key);
                    // A text equal to its key would mean that the key has no translation in this
                    // language.
                    EXPECT_NE(text->TextComponent().Text(), key);
                    EXPECT_FALSE(text->TextComponent().Layout().Overflows) << text->TextComponent().Text();
                }
            }
        }
    }
}

}  // namespace
