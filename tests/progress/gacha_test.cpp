/*
 * Checks that a chest's next content is settled before it is opened, so that the amount shown is
 * the amount granted, and that keys, crystals and videos all count as claims of the same chest.
 */
#include "frame/configs/configs.h"
#include "progress/gacha/gacha_commands.h"
#include "progress/gacha/gachas_config.h"
#include "progress/rewards.h"
#include "progress_fixture.h"

namespace {

using namespace command_processor;
using namespace std::chrono_literals;
using enum configs::ItemId;
using configs::GachaConfig;
using GachaTest = support::ProgressFixture;

// Looks at the next draw without claiming it. The cast throws if the first reward is not an item.
int CoinsInNextDraw() {
    const auto& set = GameSession::Configs().GachasConfig().GetConfig("box")->CalculateReward();
    return dynamic_cast<const RewardItem&>(*set.at(0)).Count();
}

TEST(GachaSeedTest, NeverChanges) {
    EXPECT_EQ(GachaConfig::DrawSeed("", 1), 371857150);
    EXPECT_EQ(GachaConfig::DrawSeed("abc", 1), 1099313834);
    EXPECT_EQ(GachaConfig::DrawSeed("abc", 2), 2096339628);  // the product wraps below zero
    EXPECT_EQ(GachaConfig::DrawSeed("abc", 1u << 30), INT_MIN);
    // The explicit length keeps the zero character and the `d` in the string. The seed equals that
    // of "abc", so the text counts only up to the zero.
    EXPECT_EQ(GachaConfig::DrawSeed(std::string("abc\0d", 5), 1), 1099313834);
    EXPECT_EQ(GachaConfig::DrawSeed("я😀", 1), 923727394);  // three UTF-16 units
}

TEST_F(GachaTest, AClaimGrantsTheDrawThatWasShown) {
    Give(GachaKeyReward, 60);
    std::map<int, int> drawn;
    for (int claim = 0; claim < 60; ++claim) {
        const int shown = CoinsInNextDraw();
        // The amount was read before the restart and is compared after it, so the draw must follow
        // from what is saved.
        if (claim == 30) Relaunch(Saved());
        const int before = Count(coin);
        ClaimGachaForKeysCommand("box").Execute();
        EXPECT_EQ(Count(coin) - before, shown);
        ++drawn[shown];
    }
    // The size is checked first because `drawn[...]` below would add a missing key.
    EXPECT_EQ(drawn.size(), 3u);
    EXPECT_FALSE(drawn.contains(2));
    EXPECT_GT(drawn[4], std::max(drawn[1], drawn[3]));
    EXPECT_EQ(Attempt(ClaimGachaForKeysCommand("box")), "NotEnoughItems");
}

TEST_F(GachaTest, CrystalsAndVideosOpenTheSameChest) {
    EXPECT_EQ(Attempt(ClaimGachaForCrystalsCommand("nothing")), "GachaIdInvalid");
    EXPECT_EQ(Attempt(ClaimGachaForCrystalsCommand("box")), "Ok");
    EXPECT_EQ(TakeEvents().back(), "gacha_claimed gacha_id=box claim_type=Crystals");
    EXPECT_EQ(Attempt(ClaimGachaForCrystalsCommand("box")), "NotEnoughItems");
    // Two videos a day are allowed, and twelve hours lead into the next day. Only the crystal
    // claim costs crystals, 60 of 100, and with three videos it makes four claims.
    for (const char* result : {"Ok", "Ok", "AdsGatchaNotAvailable"})
        EXPECT_EQ(Attempt(ClaimGachaForAdsCommand("box")), result);
    Pass(12h);
    EXPECT_EQ(Attempt(ClaimGachaForAdsCommand("box")), "Ok");
    EXPECT_EQ(Count(crystal), 40);
    EXPECT_EQ(Progress().GachasState.Get("box").ClaimedTimes(), 4);
}

}  // namespace
