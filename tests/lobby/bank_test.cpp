/*
 * Drives the bank from the lobby and from a running level, and checks what it pays, when it closes
 * and what it reports. The tests set owned amounts around a price, often one short of it, then tap
 * through the popups as a player would. Prices, limits and chests are read from the game's
 * configs, so the checks follow those numbers. Over a level the bank can also be opened by an
 * event, which carries a source, a group, a condition for closing and a callback.
 */
#include "battle/core_constants.h"
#include "engine/canvas/label.h"
#include "engine/core/clock.h"
#include "frame/configs/bank_config.h"
#include "frame/configs/configs.h"
#include "frame/configs/main_config.h"
#include "lobby/bank/bank_ids.h"
#include "lobby/meta_fixture.h"
#include "progress/gacha/gacha_commands.h"
#include "progress/gacha/gachas_config.h"
#include "progress/rewards.h"
#include "services/analytics_fixture.h"
#include "ui/widgets/reward_slot.h"

namespace lobby {
namespace {

using configs::ItemId;

struct Bank : MetaTest {
    static int Crystals() { return Owned(ItemId::crystal); }
    void Confirm() { TapWhenReady("CommonMessageUI/Buttons/Green"); }
};

TEST_F(Bank, AChestsPopupShowsWhatWasSavedAndKeysGoBeforeCrystals) {
    BootUntutored();
    SetOwned(ItemId::crystal, 1000);
    SetOwned(ItemId::GachaKeyHero, 1);
    const configs::GachaConfig& chest = GameSession::Configs().GachasConfig().GetAll().back();
    OpenTab("Bank");

    // The single key pays for the first chest, so no crystals go; the second one costs the full
    // price.
    for (const int price : {0, chest.PriceInCrystals()}) {
        const int crystals = Crystals();
        std::vector<std::pair<ItemId, int>> before;
        // The reward is worked out before the chest is opened, and the popup has to show the same
        // items in the same order; the owned counts are kept to measure what was added.
        for (const auto& reward : chest.CalculateReward()) {
            const ItemId item = dynamic_cast<const command_processor::RewardItem&>(*reward).ItemId();
            before.emplace_back(item, Owned(item));
        }
        TapWhenReady("BankUI/hero/Open");
        Confirm();
        Advance(3);
        const auto slots = Require("GachaClaimRewardUI").GetAllInChildren<ui::RewardSlot>();
        // This is an ASSERT because the loop below indexes before by slot.
        ASSERT_EQ(slots.size(), before.size());
        for (std::size_t i = 0; i < slots.size(); ++i) {
            EXPECT_EQ(slots[i]->Node().Find("Label")->Get<engine::Label>()->Text(),
                      std::to_string(Owned(before[i].first) - before[i].second));
        }
        EXPECT_EQ(Crystals(), crystals - price);
        TapWhenReady("GachaClaimRewardUI/Take");
    }
}

TEST_F(Bank, APackThatCostsTooMuchLeadsToTheFreeCrystalsWhichComeOnceADay) {
    BootUntutored();
    const configs::BankItemConfig& pack = GameSession::Configs().BankConfig().BankItem().front();
    const std::string buy = fmt::format("BankUI/{}/Buy", pack.Id());
    // One crystal short, so that the purchase is turned towards the free crystals.
    SetOwned(ItemId::crystal, pack.Price().Count() - 1);
    const int coins = Owned(ItemId::coin);
    TapWhenReady("LobbyMainUI/Coins");
    TapWhenReady(buy);
    TapWhenReady("BankUI/Free/Take");
    EXPECT_FALSE(CanTap("BankUI/Free/Take"));

    TapWhenReady("LobbyMainUI/Coins");
    TapWhenReady(buy);
    Confirm();
    EXPECT_GT(Owned(ItemId::coin), coins);
    Advance(2);
    TapWhenReady("PurchaseCompleteUI/Close");

    OpenTab("Map");
    Clock::ShiftUtc(std::chrono::days(1));
    TapWhenReady("LobbyMainUI/Crystals");
    TapWhenReady("BankUI/Free/Take");
}

TEST_F(Bank, VideosAreOfferedUpToTheDaysLimitAndNoFurther) {
    BootUntutored();
    OpenTab("Bank");
    const configs::GachaConfig& chest = GameSession::Configs().GachasConfig().GetAll().front();
    const std::string video = fmt::format("BankUI/{}/Video", chest.Id());
    for (int i = 0; i < chest.AdViewsCountPerDay(); ++i) {
        TapWhenReady(video);
        Expect("the chest", [] { return static_cast<bool>(Find("GachaClaimRewardUI")); });
        // Clears the reward popup away so the next video can be tapped.
        SettleLobby();
    }
    EXPECT_FALSE(Find(video));
    EXPECT_EQ(Progress().GachasState().Get(chest.Id()).ClaimedTimes(), chest.AdViewsCountPerDay());

    TapWhenReady("BankUI/Free/Take");
    for (int i = 0; i < GameSession::Configs().Main().AdViewsForBankOfferPerDay(); ++i) {
        Expect("the offer", [] { return CanTap("BankUI/ForVideo/Take"); });
        const int before = Crystals();
        TapWhenReady("BankUI/ForVideo/Take");
        Expect("the crystals", [&] { return Crystals() > before; });
    }
    Advance(2);
    EXPECT_FALSE(Find("BankUI/ForVideo"));
}

TEST_F(Bank, OverALevelItPaysForAReviveAndClosesByItself) {
    StartLevel();
    SetOwned(ItemId::ReviveToken, 0);
    // Even one missing crystal must send the purchase to the bank.
    const int missingOne = Level().Constants().RecoverBasePrice.Count() - 1;
    SetOwned(ItemId::crystal, missingOne);
    Hero().Hit(1e6f);
    Advance(3);

    TapWhenReady("PreDefeatUI/Buy");
    // Closing the bank unpaid must lead back to the defeat offer, where Buy works again.
    TapWhenReady("BankUI/Close");
    TapWhenReady("PreDefeatUI/Buy");
    Advance(15);
    EXPECT_FALSE(Find("DefeatUI")) << "the countdown waits";
    TapWhenReady("BankUI/Free/Take");
    Advance(3);
    EXPECT_FALSE(Find("BankUI") || Find("PreDefeatUI"));
    EXPECT_GT(Hero().Health(), 0.f);
    // The free crystals lifted the count above missingOne, so a lower count shows that the revive
    // was paid for.
    EXPECT_LT(Crystals(), missingOne);
}

TEST_F(Bank, OverALevelItClosesOnceThoughAChestChangesSeveralItems) {
    StartLevel();
    const configs::GachaConfig& chest = GameSession::Configs().GachasConfig().GetAll().back();
    SetOwned(chest.KeyItemId(), 1);
    int closes = 0;
    // The condition turns true once the key is spent; the bank then has to close and run the
    // callback.
    events::GlobalEventManager::Publish(events::OpenBankEvent{
        BankSourceType::Energy, BankGroupId::Gacha, engine::Unowned([&chest] { return Owned(chest.KeyItemId()) == 0; }),
        engine::Unowned([&closes] { ++closes; })});
    Expect("the bank", [] { return CanTap("BankUI/Close"); });
    // Several items have to change while the condition holds, or a second close would not be put
    // to the test.
    ASSERT_GT(chest.CalculateReward().size(), 1u);
    command_processor::ClaimGachaForKeysCommand(chest.Id()).Execute();
    Advance(3);
    EXPECT_FALSE(Find("BankUI"));
    EXPECT_EQ(closes, 1);
}

struct BankReports : Bank {
    // _attribution is made by its initializer before this body runs, so the service set here is
    // not null.
    BankReports() { engine::Platform::Services().Attribution = _attribution; }
    std::vector<std::string> TakeBankEvents() {
        std::vector<std::string> events;
        // std::exchange empties the log, so each call returns what came since the last one; events
        // without the bank_ prefix are dropped.
        for (std::string& event : std::exchange(_attribution->Events, {}))
            if (event.starts_with("bank_")) events.push_back(std::move(event));
        return events;
    }
    std::shared_ptr<support::ScriptedAttribution> _attribution = std::make_shared<support::ScriptedAttribution>();
};

TEST_F(BankReports, EachOpeningOnceWithItsSource) {
    BootUntutored();
    const configs::BankItemConfig& pack = GameSession::Configs().BankConfig().BankItem().front();
    // Without crystals Buy moves to the free ones inside the open bank, which must not be reported
    // as another opening.
    SetOwned(ItemId::crystal, 0);
    TakeBankEvents();
    OpenTab("Bank");
    TapWhenReady(fmt::format("BankUI/{}/Buy", pack.Id()));
    OpenTab("Map");
    OpenTab("Bank");
    EXPECT_THAT(TakeBankEvents(),
                testing::ElementsAre("bank_opened source=Initial",
                                     fmt::format("bank_item_clicked item_id={} source=Initial", pack.Id()),
                                     "bank_opened source=Initial"));

    StartLevel();
    TakeBankEvents();
    events::GlobalEventManager::Publish(events::OpenBankEvent{BankSourceType::Energy, BankGroupId::Crystals, {}, {}});
    Expect("the bank", [] { return CanTap("BankUI/Close"); });
    // Leaves time for a repeated report to show up.
    Advance(2);
    EXPECT_THAT(TakeBankEvents(), testing::ElementsAre("bank_opened source=Energy"));
}

}  // namespace
}  // namespace lobby
