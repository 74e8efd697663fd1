/*
 * Checks the stored form of the player's progress: what a new document holds, that loading and
 * saving keep it, and how a start treats one that is incomplete, old or out of range. Most tests
 * hand raw JSON to Relaunch, which puts it through the game's own start, and then look at
 * Progress() or Saved(). The expected values rest on the fixture's small configs and on its client
 * version 1.2.3.
 */
#include "engine/core/json.h"
#include "frame/storage/json_helper.h"
#include "idle/idle_commands.h"
#include "progress/commands/level_commands.h"
#include "progress/commands/startup_commands.h"
#include "progress/gacha/gacha_commands.h"
#include "progress/quests/quest_commands.h"
#include "progress_fixture.h"

namespace {

using namespace command_processor;
using namespace std::chrono_literals;
using configs::HeroId;
using enum configs::ItemId;
using DocumentTest = support::ProgressFixture;

constexpr std::string_view FullDocument = R"({
  "UserId": "abc", "RegDate": 1, "Language": 128,
  "InitialClientVersion": {"_Major": 1, "_Minor": 0, "_Build": -1, "_Revision": -1},
  "CurrentClientVersion": {"_Major": 1, "_Minor": 2, "_Build": 3, "_Revision": -1},
  "CurrentSessionTimeStamp": 3, "PreviousSessionTimeStamp": 2,
  "SettingsState": {"Music": false, "Sound": true, "Vibro": false, "Joystick": true},
  "ItemsState": {"_states": [{"_id": "coin", "_count": 4, "_infiniteTimeEnd": 5}]},
  "EnergyState": {"_livesRefillTimeEnd": 6, "_extraLives": 7, "_infinit\u0443LivesTimeEnd": 8,
                  "_lastAdClaimTimestamp": 9, "_adViewCount": 10},
  "LevelsState": {"_states": [{"_id": 0, "_bestSeconds": 11, "_isComplete": true, "_isUnlockAnimationShown": true,
                               "_attempts": 12, "_taskStatus": {"2": 1, "0": 2}}]},
  "HeroesState": {"_currentHeroId": 1, "_heroes": [
    {"_id": 1, "_isUnlocked": true, "_currentGrade": 1, "_currentLevelInGrade": 1, "_currentLevelGlobal": 2}]},
  "TutorState": {"_completedTutors": ["1"]},
  "FreeBankOfferState": {"_lastFreeClaimTimestamp": 13, "_lastAdClaimTimestamp": 14, "_adViewCount": 15},
  "DailyBonusState": {"_claimedDaysCount": 2, "_lastClaimedDay": 16},
  "GachasState": {"_gachas": [
    {"_id": "box", "_lastDayClaimedByAds": 0, "_claimedTimes": 17, "_lastAdClaimTimestamp": 18, "_adViewCount": 19}]},
  "QuestsState": {"_dayOfLastSpawnDaily": 20, "_dayOfLastSpawnWeekly": 21, "_quests": [
    {"$type": "Quests.PP.QuestStateKillEnemies, Holdout", "_type": 1, "_configId": "elites", "_counter": 3,
     "_claimed": false},
    {"$type": "Quests.PP.QuestStateHeroLevelup, Holdout", "_configId": "levels", "_counter": 1, "_claimed": true}]},
  "IdleState": {"_isWelcomeSeen": true, "_currentLevel": 1,
                "_idleStats": {"VehicleIndex": 1, "CoinsRate": 0.5, "IdleResourcesRate": 1.5, "HeroCardsRate": 2.5},
                "_assignedHeroes": [1], "_idlePeriodStartTime": 22, "_storageItems": {"IdleResource": 0.25},
                "_lastProducedItemsStoredTime": 23, "_addedProductionTime": 24},
  "NotificationsState": {"_energyNotificationId": 25, "_idleChestNotificationIdDay1": 26,
                         "_idleChestNotificationIdDay3": 27, "_idleChestNotificationIdDay7": 28}
})";

TEST_F(DocumentTest, KeepsItsKeysOrderAndTags) {
    const auto progress = helpers::JsonHelper::Deserialize<pp::PlayerProgress>(FullDocument);
    // Both sides are formatted the same way, so the layout of the literal does not matter, but a
    // lost, added or moved key does.
    EXPECT_EQ(helpers::JsonHelper::SerializeToString(progress), engine::Json::Parse(FullDocument).Dump(true));
}

TEST_F(DocumentTest, ANewPlayerCanAffordTheFirstLevelUp) {
    EXPECT_EQ(Count(coin), 2600);
    EXPECT_EQ(Count(crystal), 100);
    // One card and 100 coins are the price of the first level-up, so a new player must not start
    // with fewer.
    EXPECT_EQ(Count(HeroCardRifleman), 1);
    EXPECT_TRUE(Progress().LevelsState.GetLevelState(0)->IsUnlockAnimationShown());
    // A level gets its state only when it is opened; until then the lookup gives null.
    EXPECT_EQ(Progress().LevelsState.GetLevelState(1), nullptr);
    EXPECT_TRUE(Progress().HeroesState.GetCurrentHeroState()->GetIsUnlocked());
    EXPECT_EQ(Progress().PreviousSessionTimeStamp, 0);
}

TEST_F(DocumentTest, ASecondStartChangesOnlyTheSessionStamps) {
    // These commands fill the quests, an attempt, a chest claim and an idle hero, so that a second
    // start has something it could disturb.
    ResetDailyQuestsCommand().Execute();
    ResetWeeklyQuestsCommand().Execute();
    StartLevelCommand(0).Execute();
    ClaimGachaForAdsCommand("box").Execute();
    AssignIdleHeroCommand(HeroId::Rifleman).Execute();
    // Read before the hour passes, so it is the time of the first start, which the second start
    // has to move to the previous stamp.
    const std::int64_t firstStart = Clock::UtcSeconds();
    auto expected = engine::Json::Parse(Saved());

    Pass(1h);
    Relaunch(Saved());
    expected.Set("PreviousSessionTimeStamp", firstStart);
    expected.Set("CurrentSessionTimeStamp", firstStart + 3600);
    EXPECT_EQ(Saved(), expected.Dump());
}

TEST_F(DocumentTest, AnIncompleteOneBecomesPlayableWithoutGrants) {
    // The stored version is missing, then lacks its last parts, then is null along with whole
    // sections and a list entry. None of the documents has items, and the repair must not hand out
    // a new player's 2600 coins.
    for (const char* document : {R"({"Language": 128, "Unknown": 1})",
                                 R"({"Language": 128, "CurrentClientVersion": {"_Major": 1, "_Minor": 0}})",
                                 R"({"Language": 128, "CurrentClientVersion": null, "LevelsState": null,
                                     "HeroesState": {"_heroes": null}, "QuestsState": {"_quests": [null]}})"}) {
        SCOPED_TRACE(document);
        Relaunch(document);
        EXPECT_EQ(Count(coin), 0);
        // The stored number 128 stands for RU, so the language has survived the repair.
        EXPECT_EQ(Progress().Language, localization::Language::RU);
        EXPECT_TRUE(Progress().InitialClientVersion);
        EXPECT_TRUE(Progress().SettingsState.Sound);
        EXPECT_TRUE(Progress().HeroesState.IsHeroUnlocked(HeroId::Rifleman));
        EXPECT_EQ(Attempt(StartLevelCommand(0)), "Ok");
        // The null quest in the last document must not stop the daily reset.
        EXPECT_EQ(Attempt(ResetDailyQuestsCommand()), "Ok");
    }
}

TEST_F(DocumentTest, AnUnknownStoredLanguageIsNamedAndBecomesEnglish) {
    std::vector<std::string> warnings;
    // The callback writes to `warnings` by reference. The list is declared first, so it is
    // destroyed after the redirection.
    const engine::LogRedirection log([&](engine::Severity severity, std::string_view line) {
        if (severity == engine::Severity::Warning) warnings.emplace_back(line);
    });
    Relaunch(R"({"Language": 7})");
    EXPECT_EQ(Progress().Language, localization::Language::EN);
    EXPECT_THAT(warnings, testing::Contains("Unknown stored language 7, loading EN"));
}

TEST_F(DocumentTest, MigrationFollowsTheStoredVersion) {
    struct Case {
        int Major, Minor;
        bool ResetsLanguage, AddsLevel, Migrates;
    };
    // The client is 1.2.3. Version 0.2 gets every step, 1.0 keeps its language but still gains the
    // level state, and 1.1 gets only the new version number. 2.0 is newer than the client, so it
    // is left alone and keeps its own number.
    for (const Case& from : {Case{0, 2, true, true, true}, Case{1, 0, false, true, true},
                             Case{1, 1, false, false, true}, Case{2, 0, false, false, false}}) {
        const utils::Version stored(from.Major, from.Minor, 0);
        SCOPED_TRACE(stored.ToString());
        // Doubled braces are literal ones for fmt; the single pair takes the version. The language
        // is RU, so finding EN later proves a reset, and grade 5 with level 9 lies beyond the
        // configs' top of 1 and 1.
        Relaunch(fmt::format(R"({{"Language": 128, "CurrentClientVersion": {},
            "HeroesState": {{"_heroes": [{{"_currentGrade": 5, "_currentLevelInGrade": 9}}]}}}})",
                             engine::ToStoredJson(stored).Dump()));
        EXPECT_EQ(Progress().Language == localization::Language::EN, from.ResetsLanguage);
        EXPECT_EQ(Progress().LevelsState.GetLevelState(-1) != nullptr, from.AddsLevel);
        EXPECT_EQ(Progress().InitialClientVersion, stored);
        EXPECT_EQ(Progress().CurrentClientVersion, from.Migrates ? utils::Version(1, 2, 3) : stored);
        // A grade that the configs do not have is fitted at every start, whichever client wrote it.
        EXPECT_EQ(Progress().HeroesState.GetCurrentHeroState()->GetCurrentGrade(), 1);
        EXPECT_EQ(Progress().HeroesState.GetCurrentHeroState()->GetCurrentLevelInGrade(), 1);
    }
    // A version made of two parts prints as two, without a zero for the third.
    EXPECT_EQ(MigrateCommand({1, 0}, {1, 2, 3}).ToString(),
              "CommandName: CommandProcessor.Commands.MigrateCommand , OldVersion: 1.0, NewVersion 1.2.3");
}

}  // namespace
