/*
 * Checks the windows that sell or hand out rewards, and the effects around them, against a booted
 * game. A case patches its config, boots or starts a level, opens a window or spawns a prefab,
 * then taps nodes by path and moves the clock on. Patches come before the boot or level start that
 * follows them. Callbacks write to counters or a trace, so the checks can tell one call from none
 * or from two.
 */
#include "engine/assets/assets.h"
#include "engine/canvas/label.h"
#include "engine/render/sprite_renderer.h"
#include "frame/configs/constants.h"
#include "frame/events/common_events.h"
#include "progress/player_progress.h"
#include "progress/rewards.h"
#include "support/battle_test.h"
#include "support/game_test.h"
#include "ui/effects/fly_item_effect.h"
#include "ui/effects/sprite_animator.h"
#include "ui/ui_manager.h"
#include "ui/widgets/price_panel.h"
#include "ui/windows/buy_energy_ui.h"
#include "ui/windows/hero_bubble_ui.h"
#include "ui/windows/purchase_complete_ui.h"

namespace ui {
namespace {

using configs::ItemId;
using engine::Assets;

struct RewardWindows : support::GameTest {
    void OpenEnergyOffer(int price) {
        // The doubled braces are fmt's escapes: a price of 1 gives {"_buyEnergyPrice": {"_count":
        // 1}}.
        Assets::Patch("Configs/MainConfig", fmt::format(R"({{"_buyEnergyPrice": {{"_count": {}}}}})", price));
        BootUntutored();
        // Read after the boot and before the offer opens, so a later difference comes from the
        // purchase alone.
        _energyBefore = Energy();
        Await(GameSession::UiManager().GetOrCreateUiAsync<BuyEnergyUI>(
            BuyEnergyModel(engine::Unowned([this] { ++_retries; }))));
    }
    static int Energy() { return GameSession::PlayerProgress().EnergyState().GetCurrentLives(); }

    int _energyBefore = 0;
    int _retries = 0;
};

// The price of 1 is within the player's means, so one tap pays, adds the energy, closes the offer
// and runs the opener's callback. The exact count catches a missing call as well as a repeated
// one.
TEST_F(RewardWindows, BuyingEnergyRetriesTheOpenersActionOnce) {
    OpenEnergyOffer(1);
    Tap("BuyEnergyUI/Gems/Buy");
    Advance(1);
    EXPECT_GT(Energy(), _energyBefore);
    EXPECT_EQ(_retries, 1);
    EXPECT_FALSE(GameSession::UiManager().FindUi<BuyEnergyUI>());
}

TEST_F(RewardWindows, APlayerWhoCannotPayIsHandedToTheBankAndLeavesNoHiddenPopup) {
    OpenEnergyOffer(1'000'000);
    int banks = 0;
    // The listener writes to banks, so the guard is declared after it and is destroyed before it.
    const Guard listening = events::GlobalEventManager::Listen<events::OpenBankEvent>([&](const auto&) { ++banks; });
    Tap("BuyEnergyUI/Gems/Buy");
    Advance(1);
    EXPECT_EQ(banks, 1);
    EXPECT_EQ(Energy(), _energyBefore);
    EXPECT_FALSE(GameSession::UiManager().FindUi<BuyEnergyUI>());
}

using EnergyInALevel = support::BattleTest;

// Follows one offer through two trips to the bank. Closing the bank unpaid brings the offer back
// with the energy unchanged. On the second trip the crystals arrive while the bank is open, and
// the purchase finishes without another tap.
TEST_F(EnergyInALevel, APlayerWhoCannotPayComesBackFromTheBankAndBuysOnceItCan) {
    Assets::Patch("Configs/MainConfig", R"({"_buyEnergyPrice": {"_count": 1000000}})");
    StartLevel();
    const auto energy = [] { return GameSession::PlayerProgress().EnergyState().GetCurrentLives(); };
    const int before = energy();
    int retries = 0;
    Await(
        GameSession::UiManager().GetOrCreateUiAsync<BuyEnergyUI>(BuyEnergyModel(engine::Unowned([&] { ++retries; }))));

    Tap("BuyEnergyUI/Gems/Buy");
    Advance(2);  // the bank scrolls to its crystals first
    ASSERT_TRUE(Find("BankUI"));
    EXPECT_FALSE(Find("BuyEnergyUI"));
    Tap("BankUI/Close");
    Advance(1);
    EXPECT_TRUE(Find("BuyEnergyUI"));
    EXPECT_EQ(energy(), before);

    Tap("BuyEnergyUI/Gems/Buy");
    Advance(1);
    // The grant equals the price, so it suffices whatever the player already holds. It has to
    // close both windows, pay the energy and run the retry once.
    GrantItem(ItemId::crystal, 1'000'000);
    Advance(1);
    EXPECT_FALSE(Find("BankUI"));
    EXPECT_FALSE(Find("BuyEnergyUI"));
    EXPECT_GT(energy(), before);
    EXPECT_EQ(retries, 1);
}

// Unlike a purchase with gems, the video adds energy but must not run the opener's callback, hence
// the zero.
TEST_F(RewardWindows, AWatchedVideoPaysEnergyWithoutARetry) {
    OpenEnergyOffer(1);
    Tap("BuyEnergyUI/Video/Buy");
    ASSERT_TRUE(RunUntil([] { return !Find("BuyEnergyUI"); }));
    EXPECT_GT(Energy(), _energyBefore);
    EXPECT_EQ(_retries, 0);
}

// With no base delay and a low minimum factor for the random duration, the landing order can vary,
// so eight runs are made. Both callbacks append to one string: "grant close" proves the order and
// that each ran once.
TEST_F(RewardWindows, TheRewardIsGrantedBeforeTheWindowClosesWhicheverIconLandsFirst) {
    Assets::Patch("Constants", R"({"FlyItemEffectConfig": {"_delayBase": 0, "_minDurationRandFactor": 0.1}})");
    BootUntutored();
    for (int run = 0; run < 8; ++run) {
        std::string trace;
        FlyItemEffect::StartFlyItemEffect({}, {3, 4, 0}, configs::Constants::Instance().CoinItemTemplateRes,
                                          engine::Unowned([&] { trace += "grant "; }),
                                          engine::Unowned([&] { trace += "close"; }));
        Advance(1.2);
        EXPECT_EQ(trace, "grant close");
        EXPECT_FALSE(Find("poolRoot"));
    }
}

TEST_F(RewardWindows, RewardsPopInOneByOneInAPauseAndOnlyThenCanBeDismissed) {
    BootUntutored();
    // Scale 0 stops game time, so the pop-in and the closing must run on time that a pause leaves
    // alone.
    Clock::SetTimeScale(0);
    const auto coins = std::make_shared<command_processor::RewardItem>(ItemId::coin, 5);
    // The task is kept but not awaited, because the first tap has to land while the rewards are
    // still appearing.
    const auto opening =
        GameSession::UiManager().GetOrCreateUiAsync<PurchaseCompleteUI>(PurchaseCompleteModel({coins, coins, coins}));
    Advance(0.7);
    // This tap comes too early and must be ignored; had it closed the window, the Rewards node
    // below would not be found.
    Tap("PurchaseCompleteUI/Close");
    EXPECT_EQ(Require("PurchaseCompleteUI/Rewards").ChildCount(), 1 + 2);
    Advance(1);
    Tap("PurchaseCompleteUI/Close");
    Advance(0.5);
    EXPECT_FALSE(Find("PurchaseCompleteUI"));
}

TEST_F(RewardWindows, APricePanelShowsOnlyItsLatestPriceAndMarksWhatIsLacking) {
    BootUntutored();
    const auto panel = Spawn(R"({"extends": "Kit/Screen", "children": {"Price": {"extends": "Kit/PricePanel"}}})")
                           ->GetInChildren<PricePanel>();
    panel->Initialize(command_processor::Price(ItemId::crystal, 1), true);
    EXPECT_FALSE(Find("Price/NotEnough"));
    // The second price replaces the first, so one item is left. 123,456 is 123.456 thousand and
    // reads 123.4K; rounding to one decimal would have given 123.5K.
    panel->Initialize(command_processor::Price(ItemId::coin, 123'456), true);
    EXPECT_EQ(panel->Node().GetAllInChildren<PriceItemUI>().size(), 1u);
    EXPECT_EQ(Require("Price/NotEnough").Get<engine::Label>()->Text(), "123.4K");
}

// The second line comes 2.5 s after the first and is checked at 5 s. A timer still running from
// the first line would have folded the bubble by then.
TEST_F(RewardWindows, ASecondLineGetsItsFullTimeInTheBubble) {
    BootUntutored();
    const auto bubble = Spawn(R"({"extends": "Core/HeroBubble"})");
    bubble->Get<HeroBubbleUI>()->Initialize();
    for (int line = 0; line < 2; ++line) {
        events::GlobalEventManager::Publish(events::ShowHeroBubbleEvent{configs::HeroBubbleType::Bubble2, "yes"});
        Advance(2.5);
        EXPECT_EQ(bubble->Find("Root")->LocalScale(), Vector3(1));
    }
    // Now 3.7 s have passed since the second line, and the bubble is folded flat: its height scale
    // is 0.
    Advance(1.2);
    EXPECT_EQ(bubble->Find("Root")->LocalScale(), Vector3(1, 0, 1));
}

TEST_F(RewardWindows, TheBubbleOfAMirroredSpeakerStaysReadable) {
    BootUntutored();
    const auto speaker = Spawn(R"({"children": {"Bubble": {"extends": "Core/HeroBubble"}}})");
    const auto bubble = speaker->Find("Bubble");
    // A negative parent scale mirrors its children, so the bubble has to flip itself back.
    // Returning to -1 shows that it follows every turn and not just the first.
    for (const float facing : {-1.f, 1.f, -1.f}) {
        speaker->SetLocalScale({facing, 1, 1});
        Step();
        EXPECT_GT(bubble->WorldScale().x, 0.f) << facing;
    }
}

TEST_F(RewardWindows, AFlipBookEndsOnceAndMaySwitchFromItsCompletion) {
    const auto node =
        Spawn(R"({"components": {"SpriteRenderer": {}, "SpriteAnimator": {"_spriteRenderer": "@", "_animations": [
        {"Name": "Shot", "FrameDuration": 0.1, "Sprites": ["Art/Ui/Play", "Art/Ui/Pause"]},
        {"Name": "Rest", "FrameDuration": 9, "Sprites": ["Art/Ui/Home"], "Loop": true}]}}})");
    const auto animator = node->Get<SpriteAnimator>();
    int completions = 0;
    // The switch happens inside the animator's own notification, so the animator must cope with a
    // new animation while it is still reporting the end of the old one.
    animator->OnAnimationComplete = engine::Unowned([&] {
        ++completions;
        animator->SwitchAnimation("Rest");
    });
    // Two frames of 0.1 s end at 0.2 s, so at 0.15 s the second one is showing and nothing has
    // completed. The sprite kept here later proves that Rest took over.
    Advance(0.15);
    const auto last = node->Get<engine::SpriteRenderer>()->Sprite();
    EXPECT_EQ(completions, 0);
    Advance(1);
    EXPECT_EQ(completions, 1);
    EXPECT_NE(node->Get<engine::SpriteRenderer>()->Sprite(), last);
}

}  // namespace
}  // namespace ui
