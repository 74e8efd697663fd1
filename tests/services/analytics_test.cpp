/*
 * Drives the analytics helper through whole sessions and checks what leaves it on three routes:
 * HTTP requests to a local server, events given to a scripted attribution service, and calls to a
 * scripted social network. Tests that read our own client's lines first start a session against a
 * server that hangs, so the lines stay queued and can be read back from the queue file. Errors and
 * events are taken from the fixture, which gathers them until a test asks.
 */
#include "engine/platform/local_server.h"
#include "engine/platform/settings.h"
#include "engine/platform/social_events.h"
#include "services/analytics/analytics_helper.h"
#include "services/analytics/fight_source.h"
#include "services/analytics/qel_files.h"
#include "services/analytics_fixture.h"

namespace analytics {
namespace {

using namespace testing;

struct ScriptedSocialEvents final : engine::ISocialEvents {
    bool IsInitialized() const override { return Ready; }
    // Only stores the callback, so a test decides when the start finishes, and through Ready
    // whether it then counts as a success.
    void Initialize(Callback<> finished, Callback<bool>) override {
        Calls.emplace_back("initialize");
        Finished = finished;
    }
    void ActivateApp() override { Calls.emplace_back("activate"); }
    void LogEvent(const std::string& name, const engine::Json&) override { Calls.push_back(name); }

    bool Ready = false;
    Callback<> Finished;
    std::vector<std::string> Calls;
};

class AnalyticsTest : public support::AnalyticsFixture {
protected:
    /// The lines that our own client holds, which go nowhere while the server hangs.
    std::vector<std::string> QueuedLines() {
        // The queue is read from its file, not from the client's memory, so enough time must pass
        // for a periodic save.
        Advance(5.1);
        return QelEventsReaderWriter().Read().value();
    }
    void StartOnline() {
        _server.Hang();
        // Set before the session starts, so that the address is in place whenever the session's
        // client reads it.
        engine::Platform::Settings().Set("analyticsUrl", _server.Url());
        StartSession();
    }

    support::LocalServer _server;
};

TEST_F(AnalyticsTest, EventsReachTheServerWithTheirOwnParametersFirst) {
    StartOnline();
    // The event's own user_id clashes with the one added to events. The clash is logged once, and
    // the batch keeps "mine" and has no second user_id before timestamp_client.
    AnalyticsHelper::SendEvent(AnalyticEventData("e", {{"f", 0.1f}, {"b", true}, {"user_id", "mine"}}));
    EXPECT_EQ(TakeErrors("event: e contains duplicated parameter user_id"), 1);
    Advance(2.1);
    ASSERT_TRUE(support::AwaitNetwork(*this, [&] { return !_server.Requests().empty(); }));
    const auto request = _server.Requests()[0];
    EXPECT_THAT(
        request.Target,
        ContainsRegex("^/\\?appName=plox&user_id=[0-9a-f]{16}&platform=Android&version=[0-9.]+&environment=prod&"));
    EXPECT_THAT(request.Query.find("batchParams")->second,
                ContainsRegex("^f=0.1#is#b=True#is#user_id=mine#is#timestamp_client=1750075200#is#"
                              "session_version=[0-9.]+#is#eventType=logEvent#is#event=e#is#qel_g_seed="));
}

TEST_F(AnalyticsTest, BadEventsThrowAndBadParametersAreSkipped) {
    EXPECT_THROW(AnalyticEventData(""), std::invalid_argument);
    AnalyticEventData event("e");
    // The empty name and the empty value are each logged and skipped, which makes two errors, and
    // the chain still goes on to add "kept".
    event.AddParam("", 1).AddParam("missing", {}).AddParam("kept", 2);
    EXPECT_EQ(TakeErrors("is null!"), 2);
    EXPECT_EQ(event.ToString(), "EventId: e\nParams:\nkept: 2\n");
}

TEST_F(AnalyticsTest, TheEnvironmentIsReportedOncePerInstall) {
    // Events are taken only after both runs, so a single entry proves that the second run
    // remembered the first one's report across Restart.
    for (int run = 0; run < 2; ++run) {
        Restart();
        StartSession();
        AnalyticsHelper::OnAnalyticsInited();
    }
    EXPECT_THAT(TakeEvents(), ElementsAre(AllOf(StartsWith("user_environment platform=Android version="),
                                                HasSubstr(" resolution=540 x 960 @ 60Hz "))));
}

TEST_F(AnalyticsTest, ASilentAttributionServiceIsGivenUpOnAndGetsEventsOnlyWhileItsSessionHolds) {
    _attribution->Enabled = false;
    // With game time stopped, giving up on the service has to rest on real time, here in under
    // five seconds.
    Clock::SetTimeScale(0);
    StartSession();
    EXPECT_EQ(TakeErrors("did not start"), 1);
    EXPECT_LT(Clock::RealNow(), 5);

    // One level is completed in each phase: before the service's session succeeds, while it holds,
    // and after it fails. Only the 2 arrives, so the first event is dropped and not kept for
    // later.
    AnalyticsHelper::LevelComplete(1);
    _attribution->Config.SessionSucceeded({});
    AnalyticsHelper::LevelComplete(2);
    _attribution->Config.SessionFailed({});
    AnalyticsHelper::LevelComplete(3);
    EXPECT_THAT(TakeEvents(), ElementsAre("location_finished location_id=2"));
}

TEST_F(AnalyticsTest, AnAttributionIsCompletedAndItsReferrerGoesOnlyToOurOwnService) {
    StartOnline();
    // An empty network becomes the media source Organic, while the network parameter itself stays
    // empty. Texts that are missing or empty are sent as None, a missing cost as 0.
    _attribution->Config.AttributionChanged({.Network = "", .Campaign = ""});
    _attribution->Config.AttributionChanged({.InstallId = "id", .Network = "x", .CostAmount = 1.5});
    const std::string rest = " tracker_name=None tracker_token=None creative=None cost_type=None";
    EXPECT_THAT(TakeEvents(),
                ElementsAre("adjust media_source=Organic campaign=None adjust_id=None network= cost_amount=0" + rest,
                            "adjust media_source=x campaign=None adjust_id=id network=x cost_amount=1.5" + rest));
    // Both attributions together queue 20 lines. The referrer, built from media source and
    // campaign, stands in these lines but not in the events above.
    const auto lines = QueuedLines();
    ASSERT_THAT(lines, SizeIs(20));
    EXPECT_THAT(lines[0], StartsWith("referrer=Organic&None#is#"));
    EXPECT_THAT(lines[6], StartsWith("eventType=updateUserInfo#is#attributionCostAmount=0#is#"));
}

TEST_F(AnalyticsTest, TheSocialNetworkGetsOnlyItsOwnEventsAndIsStartedAgainAfterAFailure) {
    const auto social = std::make_shared<ScriptedSocialEvents>();
    engine::Platform::Services().SocialEvents = social;
    StartSession();
    AnalyticsHelper::Tutor2CompleteEventForMarketing();
    // Ready is still false here, so this finish counts as a failure, and the next marketing event
    // triggers the second "initialize". Neither that event nor the one before it is sent later.
    social->Finished();
    AnalyticsHelper::Tutor2CompleteEventForMarketing();
    social->Ready = true;
    social->Finished();
    // Adds no call to the list, since this tutorial event is not one of the social network's own.
    AnalyticsHelper::OnTutorialComplete("2");
    AnalyticsHelper::Tutor2CompleteEventForMarketing();
    EXPECT_THAT(social->Calls, ElementsAre("initialize", "initialize", "activate", "tutor2_complete"));
}

}  // namespace
}  // namespace analytics
