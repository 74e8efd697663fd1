/*
 * Checks how play sessions are opened, kept alive and closed, by reading the events that the
 * tracker sends and the JSON file in which it keeps its sessions between runs. Time passes in two
 * ways: Advance lets the game run, while StayAway moves the UTC clock during a pause. Files are
 * planted before StartTracker, since the tracker reads them when it starts.
 */
#include "engine/core/json.h"
#include "engine/platform/files.h"
#include "services/analytics/session_tracker_manager.h"
#include "services/analytics_fixture.h"

namespace managers {
namespace {

using namespace testing;

class SessionTrackerTest : public support::AnalyticsFixture {
protected:
    void StartTracker() {
        StartSession();
        GameSession::CreateSessionTracker();
    }
    void StayAway(int seconds) {
        App().SetPaused(true);
        // The shift happens between pausing and resuming, so the tracker can see the absence only
        // by comparing clock times.
        Clock::ShiftUtc(std::chrono::seconds(seconds));
        App().SetPaused(false);
    }
    std::filesystem::path File() const { return DataFolder() / "session_tracker_state.json"; }
    static std::string Describe(const char* name, std::int64_t from, std::int64_t till, int duration) {
        return fmt::format("{} session_from={} session_till={} duration={}", name, from, till, duration);
    }
};

TEST_F(SessionTrackerTest, ASessionCountsRealTimeAndIsClosedByTheNextRun) {
    StartTracker();
    const auto first = Clock::UtcSeconds();
    Clock::SetTimeScale(0);
    // Alive is sent at 0 and at 60 seconds, although the time scale is zero.
    Advance(61);
    EXPECT_THAT(TakeEvents(), ElementsAre(Describe("session_start", first, 0, 0), "session_alive duration=0",
                                          "session_alive duration=60"));
    Restart();
    StartTracker();
    // The first run recorded no end, so the close event has session_till=0 and the duration of the
    // last alive, 60.
    EXPECT_THAT(TakeEvents(), ElementsAre(Describe("session_close", first, 0, 60), StartsWith("session_start"), _));
}

TEST_F(SessionTrackerTest, OnlyAPauseOfOverFiveMinutesEndsASession) {
    StartTracker();
    const auto first = Clock::UtcSeconds();
    TakeEvents();
    // Exactly five minutes still belongs to the session; one second more ends it. The close is
    // dated to the start of the second pause, first + 300, and the new session to the return, 300
    // + 301 = 601 seconds after first.
    StayAway(300);
    EXPECT_THAT(TakeEvents(), IsEmpty());
    StayAway(301);
    EXPECT_THAT(TakeEvents(), ElementsAre(Describe("session_close", first, first + 300, 15),
                                          Describe("session_start", first + 601, 0, 0)));
}

TEST_F(SessionTrackerTest, AliveStopsAtTenHoursOfTheSessionsThatAreKept) {
    std::string sessions = R"({"Duration": 5000, "Closed": true})";
    // The hundred sessions add up to 359 + 99 * 360 = 35999 seconds, one short of ten hours. The
    // older one of 5000 must be dropped, or the limit would be passed before the first alive.
    // After it, 60 more seconds pass the limit, so no second alive comes. The file then holds
    // these hundred and the new session.
    for (int i = 0; i < 100; ++i) sessions += fmt::format(R"(, {{"Duration": {}, "Closed": true}})", i ? 360 : 359);
    engine::WriteFileAtomically(File(), R"({"_sessions": [)" + sessions + "]}");
    StartTracker();
    Advance(61);
    EXPECT_THAT(TakeEvents(), ElementsAre(StartsWith("session_start"), "session_alive duration=0"));
    EXPECT_THAT(engine::Json::Parse(*engine::ReadFile(File())).At("_sessions").AsArray(), SizeIs(101));
}

TEST_F(SessionTrackerTest, AFileThatCannotBeReadOrWrittenStopsNothing) {
    engine::WriteFileAtomically(File(), "{\"_sessions\": [{");
    StartTracker();
    EXPECT_EQ(TakeErrors("Can't read"), 1);
    Restart();
    std::filesystem::remove(File());
    // A directory in the file's place makes both reading and writing fail. The first run's file
    // has to be removed first.
    std::filesystem::create_directory(File());
    StartTracker();
    Shutdown();
    EXPECT_EQ(TakeErrors("session_tracker_state.json"), 3) << "the read, the write and the background write";
    EXPECT_THAT(TakeEvents(), Contains(StartsWith("session_start")).Times(2));
}

}  // namespace
}  // namespace managers
