/*
 * Drives a level through its screens as a player would, with joystick and button taps, and
 * compares the labels shown with the saved progress. It covers pause, replay, win, defeat, the
 * revive offer and the bank. Most tests start a level, bring about an ending or a pause, then tap
 * by object path and wait for the resulting state. Waiting has to go through the fixture's
 * helpers, because screens open over several frames and a replay swaps the whole level object.
 */
#include "battle/core_constants.h"
#include "battle/loot/field_items_manager.h"
#include "battle/managers/coin_manager.h"
#include "battle/managers/enemies_manager.h"
#include "characters/enemies/enemy_controller_base.h"
#include "characters/hero/player_controller.h"
#include "engine/audio/sound_clip.h"
#include "engine/audio/sound_emitter.h"
#include "engine/canvas/label.h"
#include "frame/fsm/core_state.h"
#include "frame/fsm/lobby_state.h"
#include "progress/commands/level_commands.h"
#include "progress/commands/settings_commands.h"
#include "progress/player_progress.h"
#include "skills/economy/collected_skill_slot.h"
#include "skills/economy/skill_manager.h"
#include "skills/framework/skills.h"
#include "support/battle_test.h"
#include "ui/sound/sound_manager.h"
#include "ui/sound/sound_source.h"

namespace core {
namespace {

using configs::ItemId;

struct LevelScreens : support::BattleTest {
    static std::string Text(std::string_view path) { return Require(path).Get<engine::Label>()->Text(); }
    static int Owned(ItemId item) { return GameSession::PlayerProgress().ItemsState().GetItemCount(item); }
    static int Energy() { return GameSession::PlayerProgress().EnergyState().GetCurrentLives(); }

    // Waits for the button to exist and then another 1.5 seconds, so that its screen has finished
    // opening. Where that delay would spoil the timing, as in the last second of a countdown,
    // tests call Tap directly.
    void Use(std::string_view button) {
        Expect(button, [&] { return static_cast<bool>(Find(button)); });
        Advance(1.5);
        Tap(button);
    }
    // Deals far more damage than the hero has health and returns once the revive offer is open.
    // The countdown is running from then on.
    void Die() {
        Hero().Hit(1e6f);
        Expect("the revive offer", [] { return static_cast<bool>(Find("PreDefeatUI")); });
    }

    /// Ends the level and listens until well after the screen's tune would have ended.
    void ExpectItsTuneOnceAsTheScreenOpens(void (Core::*end)(), std::string_view screen, sound::SoundId tune,
                                           sound::SoundId otherTune) {
        StartLevel();
        auto& sounds = sound::SoundManager::Instance();
        // The clip has to be loaded before its length can be read, and loading it now keeps a late
        // load from delaying the start of the tune.
        sounds.GetSource(tune)->Preload();
        const float length = sounds.GetSource(tune)->Emitter().Clip()->Seconds();
        // The ending is passed as a member function, so winning and losing share the same
        // procedure.
        std::invoke(end, Level());
        int starts = 0;
        float heard = 0;
        bool otherHeard = false;
        // Real time is used because the tune plays on while game time may be slowed or stopped.
        for (const float until = Clock::UnscaledNow() + length + 2; Clock::UnscaledNow() < until;) {
            // Sampling before and after the step finds the frame in which playback begins. At that
            // moment the screen must already be there.
            const bool was = sounds.GetSource(tune)->IsPlaying();
            Step();
            const bool is = sounds.GetSource(tune)->IsPlaying();
            if (is && !was) {
                ++starts;
                EXPECT_TRUE(Find(screen)) << screen;
            }
            // Adds up the time during which the tune plays. A restart without a gap would not
            // raise the number of starts but would make this sum longer than the clip.
            if (is) heard += Clock::UnscaledDelta();
            otherHeard |= sounds.GetSource(otherTune)->IsPlaying();
        }
        EXPECT_EQ(starts, 1) << screen;
        EXPECT_NEAR(heard, length, 0.1f) << screen;  // and not started over
        EXPECT_FALSE(otherHeard) << screen;
        Use(fmt::format("{}/Ok", screen));
        AwaitLobby();
    }
};

TEST_F(LevelScreens, TheHeroWalksUnderTheJoystickAndStandsStillInThePause) {
    StartLevel();
    // A drag of 100 to the right from where the finger went down, held for a second, works as a
    // full joystick push.
    Press({270, 300});
    MoveTo({370, 300});
    Advance(1);
    Release({370, 300});
    EXPECT_GT(Hero().Position().x, 2.f);

    Use("CoreUI/Pause");
    Advance(3);
    EXPECT_LT(Clock::TimeScale(), 1e-6f);
    Use("PauseUI/Sound");
    EXPECT_FALSE(GameSession::PlayerProgress().SettingsState().Sound);
    Use("PauseUI/Home");
    // Green turns down the question about leaving, so the pause stays open and Continue can be
    // used next. The tests that really leave tap Red.
    Use("CommonMessageUI/Green");
    Use("PauseUI/Continue");
    Advance(3);
    EXPECT_FLOAT_EQ(Clock::TimeScale(), 1.f);
}

TEST_F(LevelScreens, ThePauseShowsWeaponsAboveTheOtherSkillsAndTellsOfOnesThatDoNotFit) {
    StartLevel();
    core::Skills& skills = *Hero().Skills();
    // The starting skills are taken away so that the rows show just the ones added below.
    for (const SkillId id : skills.GetAllUpgradeableAddedSkills()) skills.RemoveSkill(id);
    using enum SkillId;
    // Seven weapons for six places, followed by Attack, which belongs in the row of perks.
    for (const SkillId id : {Pistol, ShotGun, Grenade, Molotov, Boomerang, Crowbar, Freezer, Attack}) {
        Await(Level().SkillManager().TryAddOrUpgradeSkill(Hero().Skills(), id, 1, true));
    }
    Use("CoreUI/Pause");
    Expect("the pause", [] { return static_cast<bool>(Find("PauseUI")); });
    // The seventh weapon is reported once and left out, without disturbing the perks.
    EXPECT_EQ(TakeErrors("More then 6 selected skills of type: Active"), 1);

    const auto filled = [](std::string_view row) {
        int count = 0;
        for (int place = 1; place <= 6; ++place) {
            // Inited is a yes or no, so adding it counts the places that are filled.
            count += Require(fmt::format("PauseUI/Panel/Content/Skills/{}/{}", row, place))
                         .Get<CollectedSkillSlot>()
                         ->Inited();
        }
        return count;
    };
    EXPECT_EQ(filled("Weapons"), 6);
    EXPECT_EQ(filled("Perks"), 1);
}

TEST_F(LevelScreens, AReplayFromThePauseCostsEnergyAndLeavingRecordsNothing) {
    StartLevel();
    const int energy = Energy(), coins = Owned(ItemId::coin);
    // This reference becomes empty when the old level is destroyed. Waiting for that, together
    // with the core state, tells the new level from the one being left, which is in the same
    // state.
    const Ref<Core> first = Level();
    // Sending the app to the background and back opens the pause without a tap on its button.
    App().SetPaused(true);
    App().SetPaused(false);
    Use("PauseUI/Replay");
    Use("CommonMessageUI/Red");
    Expect("a new level", [&] { return !first && IsIn<fsm::CoreState>(); });
    EXPECT_LT(Energy(), energy);

    Level().CoinManager().Increment(50);
    Use("CoreUI/Pause");
    Use("PauseUI/Home");
    Use("CommonMessageUI/Red");
    AwaitLobby();
    // The 50 coins belonged to the level that was abandoned, so the account is unchanged.
    EXPECT_EQ(Owned(ItemId::coin), coins);
    EXPECT_FALSE(Find("CoreUI"));
}

TEST_F(LevelScreens, TheWinScreenShowsWhatWasPaid) {
    StartLevel();
    const int before = Owned(ItemId::coin);
    Level().CoinManager().Increment(50);
    Level().GameFinishedPlayerWin();
    Level().CoinManager().Increment(7);  // a pickup that lands too late
    Advance(2);
    // The label is compared with the actual change of the account, so it holds for any multiplier
    // and also catches the late 7 coins being counted on one side but not the other.
    EXPECT_EQ(Text("WinUI/Rewards/Label"), std::to_string(Owned(ItemId::coin) - before));
    Use("WinUI/Ok");
    AwaitLobby();
}

TEST_F(LevelScreens, TheWinScreenSoundsAFanfareOnce) {
    ExpectItsTuneOnceAsTheScreenOpens(&Core::GameFinishedPlayerWin, "WinUI", sound::SoundId::LevelWin,
                                      sound::SoundId::LevelLose);
}

TEST_F(LevelScreens, TheDefeatScreenSoundsALamentOnce) {
    ExpectItsTuneOnceAsTheScreenOpens(&Core::GameFinishedPlayerLose, "DefeatUI", sound::SoundId::LevelLose,
                                      sound::SoundId::LevelWin);
}

TEST_F(LevelScreens, AReviveBoughtInTheLastMomentIsNotOverruledByTheCountdown) {
    StartLevel();
    // Brings the tokens to exactly 2, whatever the player started with, so that the label reads
    // price over stock as 1/2.
    GrantItem(ItemId::ReviveToken, 2 - Owned(ItemId::ReviveToken));
    Die();
    Expect("the last second", [] { return Text("PreDefeatUI/Count") == "1"; });
    EXPECT_EQ(Text("PreDefeatUI/Buy/Label"), "1/2");
    // About a tenth of a second is left when Buy is tapped. The three seconds after it go well
    // past the end of the countdown, which must no longer cause a defeat.
    Advance(0.9);
    Tap("PreDefeatUI/Buy");
    Advance(3);
    EXPECT_EQ(Level().GameStatus(), Core::Status::GameOn);
    EXPECT_EQ(Owned(ItemId::ReviveToken), 1);
    EXPECT_GT(Hero().Health(), 0.f);
}

TEST_F(LevelScreens, AVisitToTheBankHoldsTheCountdownAndRevivesOnceThePriceIsThere) {
    StartLevel();
    const auto price = Level().Constants().RecoverBasePrice;
    for (const ItemId item : {ItemId::ReviveToken, price.ItemId()}) {
        // Spending the whole stock leaves neither a token nor the fallback currency, so Buy has to
        // lead to the bank. Items already at zero are skipped.
        if (Owned(item) > 0) ASSERT_TRUE(command_processor::BuyRecoverCommand({item, Owned(item)}).TryExecute());
    }
    Die();
    Advance(1);
    Use("PreDefeatUI/Buy");
    // Longer than the countdown would last. The status must still be waiting for an answer, and
    // the counter goes on once the bank is closed.
    Advance(11);
    EXPECT_EQ(Level().GameStatus(), Core::Status::Predefeat);
    Tap("BankUI/Close");
    Advance(0.6);
    EXPECT_EQ(Text("PreDefeatUI/Count"), "9");

    Use("PreDefeatUI/Buy");
    Advance(1);
    // The price arrives while the bank is open. The revive then follows without another tap on
    // Buy, takes the full price and closes the bank.
    GrantItem(price.ItemId(), price.Count());
    Advance(3);
    EXPECT_EQ(Level().GameStatus(), Core::Status::GameOn);
    EXPECT_EQ(Owned(price.ItemId()), 0);
    EXPECT_FALSE(Find("BankUI"));
}

TEST_F(LevelScreens, AnUnansweredOfferLosesTheLevelAndTheDefeatScreenReplays) {
    StartLevel();
    command_processor::CompleteTutorCommand("2").TryExecute();
    // Gives the level a playing time that the lost run must record, checked below as at least 3
    // seconds.
    Advance(3.5);
    Level().CoinManager().Increment(50);
    const Ref<Core> first = Level();
    Die();
    // No answer is given to the offer; this waits until the countdown has run out and the defeat
    // screen has appeared.
    Use("DefeatUI/Replay");
    EXPECT_GE(GameSession::PlayerProgress().LevelsState().GetLevelState(0)->GetBestSeconds(), 3);
    Expect("a new level", [&] { return !first && IsIn<fsm::CoreState>(); });
    // The slowdown of the ended level must not carry over into the new one.
    EXPECT_FLOAT_EQ(Clock::TimeScale(), 1.f);
}

TEST_F(LevelScreens, ALossFromElsewhereClosesTheOffer) {
    StartLevel();
    Die();
    Step(3);
    Level().GameFinishedPlayerLose();
    // Waits past the end of the countdown, so that a timer left running would have had its chance
    // to act.
    Advance(15);
    EXPECT_FALSE(Find("PreDefeatUI"));
    EXPECT_TRUE(Find("DefeatUI"));
}

TEST_F(LevelScreens, ABombKillsUnderItsFlashAfterItsPickupIsGone) {
    // The hero is unarmed, so both kills can be put down to the bomb.
    StartLevel({.Armed = false});
    for (const float x : {-4.f, 4.f}) SpawnEnemy("Grub", {x, 6});
    // The bomb appears on the hero and is picked up at once, so the spawn is not awaited. Its
    // effect has to go on after the pickup itself has gone.
    Level().FieldItemsManager().SpawnFieldItem(FiledItemType::Bomb, Hero().Position()).Forget();
    Advance(2.5);
    EXPECT_EQ(Text("CoreUI/Kills/Label"), "2");
    EXPECT_FALSE(Find("CoreUI/Flash"));
}

}  // namespace
}  // namespace core
