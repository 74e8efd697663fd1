/*
 * Plays the heroes screen as a player who buys: levelling, grading up, unlocking and selecting,
 * with the result read from both the widgets and the saved progress. Afford gives exactly the next
 * price before a purchase, so anything left over or missing shows a wrong charge. Prices and level
 * counts come from the configs instead of being written out here. Setup that is not under test
 * runs as commands, without touching the screen.
 */
#include "engine/assets/assets.h"
#include "engine/assets/load_asset.h"
#include "engine/canvas/image.h"
#include "engine/render/sprite.h"
#include "lobby/meta_fixture.h"
#include "progress/commands/hero_commands.h"

namespace lobby {
namespace {

using configs::HeroId;
using configs::ItemId;
using helpers::HeroesHelper;

struct HeroesScreen : MetaTest {
    static std::shared_ptr<const engine::Sprite> IconAt(std::string_view path) {
        return Require(path).Get<engine::Image>()->Sprite();
    }
    static constexpr std::string_view Action = "HeroesUI/Action";
    static pp::IHeroState& Rifleman() { return *Progress().HeroesState().GetHeroState(HeroId::Rifleman); }
    // Buys levels by command until GetNextLevel returns null, which it does at the end of a grade
    // even when a further grade exists. Progress must be loaded, so call it after booting.
    static void LevelUpToTheEndOfTheGrade() {
        while (const auto* level = HeroesHelper::GetNextLevel(HeroId::Rifleman)) {
            Afford(level->UpgradePrice);
            command_processor::HeroLevelUpCommand(HeroId::Rifleman, level->UpgradePrice, 1).Execute();
        }
    }
};

TEST_F(HeroesScreen, AHeroIsLevelledAndGradedUpToTheMaximum) {
    BootUntutored();
    OpenTab("Heroes");
    SetOwned(ItemId::coin, 0);
    // With no coins the tap must change nothing, which the level of 0 confirms.
    TapWhenReady(Action);
    EXPECT_EQ(Rifleman().GetCurrentLevelGlobal(), 0) << "nothing is given away";

    // Each round buys one step: a level while the grade has one left, otherwise the next grade
    // through its popup. The loop ends when neither exists.
    for (int steps = 0;; ++steps) {
        if (const auto* level = HeroesHelper::GetNextLevel(HeroId::Rifleman)) {
            Afford(level->UpgradePrice);
            TapWhenReady(Action);
        } else if (const auto* grade = HeroesHelper::GetNextGrade(HeroId::Rifleman)) {
            Afford(grade->UpgradePrice());
            TapWhenReady(Action);
            TapWhenReady("HeroGradeUpUI/Upgrade");
            // The next round taps the screen under the popup, so the popup has to be gone first.
            Expect("the popup to close", [] { return !Find("HeroGradeUpUI"); });
        } else {
            break;
        }
        // The player had exactly the price, so a zero balance means that all of it was charged.
        // ASSERT also ends the test at the first failure, as the loop has no limit of its own.
        ASSERT_EQ(Owned(ItemId::coin) + Owned(ItemId::HeroCardRifleman), 0) << "at step " << steps;
    }
    Advance(2);
    EXPECT_EQ(Rifleman().GetCurrentGrade(), std::ssize(HeroesHelper::GetHeroConfig(HeroId::Rifleman).Grades()) - 1);
    EXPECT_TRUE(Find("HeroesUI/Action/Max"));
    EXPECT_FALSE(CanTap(Action));
    EXPECT_FALSE(Find("SlotRifleman/Cards"));
}

TEST_F(HeroesScreen, TheGradeUpPopupChargesTheCardsTooAndShowsASmallSpeedGain) {
    BootUntutored();
    LevelUpToTheEndOfTheGrade();
    const auto& grade = *HeroesHelper::GetNextGrade(HeroId::Rifleman);
    const float gain =
        grade.Levels().front().Stats.Speed() - HeroesHelper::GetHeroStats(HeroId::Rifleman).second.Speed();
    // Guards the "+0.03" text below: if the configs change, the test fails here with the reason.
    ASSERT_NEAR(gain, 0.03f, 1e-4f) << "the configs step speed by this much";
    Afford(grade.UpgradePrice());
    OpenTab("Heroes");
    // One child of a price panel is not an item, hence the 1 taken off.
    const auto items = [](std::string_view panel) { return Require(panel).ChildCount() - 1; };
    EXPECT_EQ(items("HeroesUI/Details/Price"), std::ssize(grade.UpgradePrice().Items()) - 1) << "all but the cards";

    TapWhenReady(Action);
    Expect("the popup", [] { return CanTap("HeroGradeUpUI/Upgrade"); });
    EXPECT_EQ(items("HeroGradeUpUI/Price"), std::ssize(grade.UpgradePrice().Items()));
    EXPECT_EQ(TextAt("HeroGradeUpUI/Added/Speed"), "+0.03");
    TapWhenReady("HeroGradeUpUI/Upgrade");
    Expect("the popup to close", [] { return !Find("HeroGradeUpUI"); });
    EXPECT_EQ(Rifleman().GetCurrentGrade(), 1);
    EXPECT_EQ(Owned(ItemId::HeroCardRifleman), 0);
}

TEST_F(HeroesScreen, AnAffordableHeroIsShownFirstUnlockedAndSelected) {
    BootUntutored();
    Afford(HeroesHelper::GetHeroConfig(HeroId::Melee).UnlockPrice());
    OpenTab("Heroes");
    EXPECT_FALSE(Find("HeroesUI/Select"));
    // No slot has been tapped, so this unlocks Melee only if the screen opened on the hero the
    // player can afford.
    TapWhenReady(Action);
    EXPECT_FALSE(Find("SlotMelee/Lock"));
    TapWhenReady("HeroesUI/Select");
    Expect("the map", [] { return static_cast<bool>(Find("LevelMapUI")); });
    constexpr std::string_view HeroIcon = "LevelMapUI/Footer/Hero/Icon";
    const auto meleeIcon = engine::LoadAsset<const engine::Sprite>(
        HeroesHelper::GetHeroConfig(HeroId::Melee).StartLevelIconReference().Key);
    // Find comes first because IconAt requires the node, which may not be there while the map is
    // loading.
    Expect("the new hero on the map", [&] { return Find(HeroIcon) && IconAt(HeroIcon) == meleeIcon; });
    Tap(HeroIcon);
    Advance(1);
    EXPECT_TRUE(Find("LevelMapUI")) << "the hero's icon only shows who goes into the level";
    EXPECT_FALSE(Find("HeroesUI"));

    // The selection and the spent cards must come back from the save, not just from memory.
    Reboot();
    EXPECT_EQ(Progress().HeroesState().CurrentHeroId(), HeroId::Melee);
    EXPECT_EQ(Owned(ItemId::HeroCardMelee), 0);
}

TEST_F(HeroesScreen, WhatAComingSoonHeroHidesComesBackForTheNext) {
    // Must run before the boot, so that the configs load with the change. The shipped text is read
    // while the argument is built, before Provide replaces it, and the flag goes in right after
    // the id, which has to occur in exactly this spelling.
    engine::Assets::Provide("Configs/AllHeroesConfig", [] {
        std::string heroes = engine::Assets::ReadText("Configs/AllHeroesConfig", ".json");
        const std::string id = R"("_id": "Sniper",)";
        return heroes.insert(heroes.find(id) + id.size(), R"("_isComingSoon": true,)");
    }());
    BootUntutored();
    OpenTab("Heroes");
    TapWhenReady("HeroesUI/SlotSniper");
    EXPECT_TRUE(Find("HeroesUI/Soon"));
    EXPECT_FALSE(Find(Action));
    // Selecting a hero who is available must bring back the action button that the previous one
    // hid.
    TapWhenReady("HeroesUI/SlotRifleman");
    EXPECT_FALSE(Find("HeroesUI/Soon"));
    EXPECT_TRUE(CanTap(Action));
}

}  // namespace
}  // namespace lobby
