#include <gmock/gmock.h>

#include <optional>
#include <span>

#include "engine/platform/screen.h"
#include "skills/economy/select_skill_ui.h"
#include "support/staged_level_test.h"
#include "ui/ui_manager.h"
#include "ui/widgets/localized_text.h"

namespace {

using Texts = std::vector<std::string>;

class Guidance : public support::StagedLevelTest {
protected:
    /// The banner that shows: a custom one by its title's text id, a stock one by its name, or nothing.
    static std::string Banner() {
        for (const char* stock : {"Boss", "Wave", "Task"}) {
            if (Find(fmt::format("CoreUI/Alert/{}", stock))) return stock;
        }
        if (!Find("CoreUI/Alert/Custom")) return {};
        return Require("CoreUI/Alert/Title").Get<ui::LocalizedText>()->TextId();
    }

    /// Keeps the unarmed hero standing and closes skill choices, so that the script runs on.
    static void KeepGoing() {
        Hero().SetHealth(Hero().HealthMax());
        if (const auto offer = GameSession::UiManager().FindUi<core::SelectSkillUI>()) offer->TweenOutAndClose();
    }

    /// Adds the banner that shows now to those seen, unless it is the one seen last.
    static void Note(Texts& shown) {
        const std::string banner = Banner();
        if (!banner.empty() && (shown.empty() || shown.back() != banner)) shown.push_back(banner);
    }
};

// Each level names its first objective as it begins. One that begins with another banner waits until that has faded,
// since a banner cuts off the one before it.
TEST_F(Guidance, EveryLevelAnnouncesItsObjectivesAsTheyBegin) {
    const struct {
        int Level;
        double Seconds;
        Texts Banners;
    } cases[]{
        {0, 1, {"alert.goal.survive"}},
        {1, 1, {"alert.goal.wells"}},
        {2, 30, {"alert.goal.samples", "alert.storm", "alert.goal.storm"}},
        {3, 34, {"alert.goal.fort_turrets", "Wave", "alert.goal.fort_wave"}},
        {4, 1, {"alert.goal.nests"}},
        {5, 1, {"alert.goal.bus"}},
        {6, 1, {"alert.goal.scouts"}},
        {7, 1, {"alert.goal.chimes"}},
        {8, 1, {"alert.goal.cells"}},
        {9, 1, {"alert.goal.farm"}},
        {10, 1, {"alert.goal.furnaces"}},
        {11, 1, {"alert.goal.valves"}},
    };
    for (const auto& [level, seconds, banners] : cases) {
        StartLevel({.LevelId = level, .Scenario = std::nullopt, .Armed = false});
        Texts shown;
        EXPECT_TRUE(RunUntil(
            [&] {
                KeepGoing();
                Note(shown);
                return Director().Timer().TotalElapsedSeconds() >= seconds;
            },
            seconds + 5));
        EXPECT_EQ(shown, banners) << "level " << level;
        LeaveLevel();
    }
}

// A task that is done shows its banner, so an objective that begins with it names itself when that has faded. Each
// stage waits for a banner, and then holds a zone as the player would.
TEST_F(Guidance, AnObjectiveThatBeginsAsATaskIsDoneFollowsItsBanner) {
    const struct Stage {
        std::string Banner, Zone;
    } water[]{{"alert.goal.wells", "Well1"}}, storm[]{{"alert.goal.storm", ""}},
        signal[]{{"alert.goal.scouts", "Hideout1"}},
        core[]{{"alert.goal.valves", "Valve1"}, {"alert.goal.valves", "Valve2"}, {"alert.goal.valves", "Valve3"}};
    const struct {
        int Level;
        std::span<const Stage> Stages;
        Texts Banners;
    } cases[]{
        {1, water, {"Task", "alert.goal.water"}},
        {2, storm, {"Task", "alert.goal.samples"}},
        {6, signal, {"Task", "alert.goal.signal"}},
        {11, core, {"Task", "alert.goal.core"}},
    };
    for (const auto& [level, stages, banners] : cases) {
        StartLevel({.LevelId = level, .Scenario = std::nullopt, .Armed = false});
        for (const auto& [awaited, zone] : stages) {
            Texts shown;
            ASSERT_TRUE(RunUntil(
                [&] {
                    KeepGoing();
                    Note(shown);
                    return !shown.empty() && shown.back() == awaited;
                },
                90))
                << "level " << level << " waits for " << awaited;
            Step();
            if (zone.empty()) continue;
            for (const char* trigger : {"started", "half", "held"}) Director().SetTrigger(trigger, zone);
        }
        // What still shows from before is left out; the watch goes on a little after the last banner awaited.
        const std::string before = Banner();
        Texts shown;
        std::optional<float> lastSeen;
        EXPECT_TRUE(RunUntil(
            [&] {
                KeepGoing();
                Note(shown);
                if (!lastSeen && !shown.empty() && shown.back() == banners.back())
                    lastSeen = Director().Timer().TotalElapsedSeconds();
                return lastSeen && Director().Timer().TotalElapsedSeconds() >= *lastSeen + 2;
            },
            40));
        if (!shown.empty() && shown.front() == before) shown.erase(shown.begin());
        EXPECT_EQ(shown, banners) << "level " << level;
        LeaveLevel();
    }
}

// The storm level is over when its clock runs out, with the last storm: no banner then sends the player after samples.
TEST_F(Guidance, ALevelThatEndsOnItsClockNamesNoObjectiveAsItEnds) {
    StartLevel({.LevelId = 2, .Scenario = std::nullopt, .Armed = false});
    Texts shown;
    ASSERT_TRUE(RunUntil(
        [&] {
            KeepGoing();
            if (Director().Timer().TotalElapsedSeconds() >= 199) Note(shown);
            return Level().GameStatus() != core::Core::Status::GameOn;
        },
        240));
    EXPECT_EQ(Level().GameStatus(), core::Core::Status::Won);
    EXPECT_THAT(shown, testing::Not(testing::Contains(testing::StartsWith("alert.goal."))));
}

TEST_F(Guidance, TheFirstLevelOffersASkillWithinTwentySecondsToAHeroWhoWalksUpAndDown) {
    StartLevel({.Scenario = std::nullopt});
    const Vector2 stick = engine::Screen::Size() * Vector2(0.5f, 0.25f);
    Press(stick);
    bool offered = false;
    for (int leg = 0; leg < 10 && !offered; ++leg) {
        MoveTo(stick + Vector2(0, leg % 2 == 0 ? 100 : -100));
        offered = RunUntil([] { return static_cast<bool>(Find("SelectSkillUI")); }, 2);
    }
    EXPECT_TRUE(offered);
}

}  // namespace
