/*
 * Tests the client that queues analytics lines and sends them in batches, together with the
 * request class and the object pool of the same namespace. Most tests talk to a local server that
 * can answer, fail or hang, and then compare the requests it received with the queue file on disk.
 * The client's rhythm is driven by advancing the clock: a send step comes after about two seconds
 * and a save after about five, unless the config says otherwise. A client must be created, then
 * optionally migrated, then started, and other orders are expected to throw.
 */
#include "services/stramel/qel_client.h"

#include <gmock/gmock.h>

#include <regex>

#include "engine/core/clock.h"
#include "engine/platform/files.h"
#include "engine/platform/local_server.h"
#include "engine/tasks/scheduler.h"
#include "services/analytics/qel_files.h"
#include "services/stramel/pool.h"
#include "services/stramel/routine_runner.h"
#include "support/engine_test.h"

namespace stramel {
namespace {

using namespace testing;
using support::LocalServer;

class RequestTest : public support::EngineTest {
protected:
    /// The body, or "failed: " and the message, or nothing when neither callback ran.
    std::string Execute(IRequest& request) {
        // Both callbacks append and do not assign, so a request that reported twice would show up
        // as a longer text.
        std::string outcome;
        const auto task =
            request.ExecuteAsync(engine::Unowned([&](const std::string& body) { outcome += body; }),
                                 engine::Unowned([&](const std::string& why) { outcome += "failed: " + why; }));
        EXPECT_TRUE(support::AwaitNetwork(*this, [&] { return task.IsDone(); }));
        task.Result();
        return outcome;
    }
    // The fixture owns the request, so the returned reference holds until the next call replaces
    // it.
    IRequest& New(const std::string& path = "/") { return *(_request = engine::Make<Request>(_server.Url(path))); }
    // Needs at least one received request, since back() of an empty list is undefined.
    LocalServer::Received Last() const { return _server.Requests().back(); }

    LocalServer _server;
    engine::Owned<Request> _request;
};

TEST_F(RequestTest, EncodesQueriesAndBodies) {
    // A GET whose content is only whitespace is expected to arrive with an empty body.
    _server.Answer(200, "fine");
    EXPECT_EQ(Execute(New("/p?own=1").SetContent(" \n")), "fine");
    EXPECT_THAT(Last(), FieldsAre("GET", "/p?own=1", _, "text/plain", "", _));

    // SetParameters replaces the query that the address already had, so own=1 is gone. Keys keep
    // their order and their brackets, while values are encoded: a space becomes a plus, and the
    // Cyrillic letter becomes its two UTF-8 bytes, %D1%8F.
    Execute(New("/p?own=1").SetParameters({{"z[]", "a b&c=d"}, {"a", "-_.!*()~'#я"}}));
    EXPECT_EQ(Last().Target, "/p?z[]=a+b%26c%3Dd&a=-_.!*()%7E%27%23%D1%8F");

    // A form wins over plain content and sets the content type. Unlike the query above, its keys
    // are encoded too.
    Execute(New().SetMethod(RequestMethod::Post).SetContent("loses").SetForm({{"a b", "1&2"}}));
    EXPECT_THAT(Last(), FieldsAre("POST", "/", _, "application/x-www-form-urlencoded", "a+b=1%262", _));

    Execute(New()
                .SetMethod(RequestMethod::Put)
                .SetContentType(RequestContentType::ApplicationJson)
                .SetContent("{}")
                .SetParameters({{"b", "x"}, {"a", "y"}})
                .Sign());
    EXPECT_THAT(Last(), FieldsAre("PUT", _, _, "application/json", "{}", _));
    // The first character of "s" is the salt. It is read from the received request, so the check
    // holds whichever character was picked.
    const std::string salt = Last().Query.find("s")->second.substr(0, 1);
    // The signature is the salt and the first four characters of an MD5 over salt, parameter
    // values and body. The values go in as they stand in the query, x before y, and not sorted by
    // key, which would give "yx{}".
    EXPECT_EQ(Last().Target, "/?b=x&a=y&s=" + salt + HashUtils::ComputeMD5Hash(salt + "xy{}").substr(0, 4));

    EXPECT_THROW(Execute(New().SetMethod(static_cast<RequestMethod>(6))), std::out_of_range);
}

TEST_F(RequestTest, TakesTheMirrorsInTurnAndFailsOnce) {
    _server.Answer(500);
    // With zero reattempts neither callback runs, hence the empty outcome.
    EXPECT_EQ(Execute(New().SetReattempts(0)), "");
    EXPECT_THAT(Execute(New("/p").SetMirrors({"127.0.0.1", "localhost"})),
                MatchesRegex("failed: Unable to fulfill request, uri = http://[a-z0-9.:]+/p, error = HTTP status 500"));
    const auto requests = _server.Requests();
    // Three requests reached the server in all, and the third is back at the host of the first.
    // Execute appended only one message, so the failure was reported once and not for each try.
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_NE(requests[0].Host, requests[1].Host);
    EXPECT_EQ(requests[0].Host, requests[2].Host);
}

TEST(StramelPool, HandsBackEmptyObjectsAndKeepsEachOnce) {
    // The scope ends with this statement and its string goes back to the pool. The pointer is kept
    // only to compare addresses, which shows that the same string is handed out again, now empty.
    const std::string* first = &(*StringBuilderScope::Create() += "left over");
    const auto second = StringBuilderScope::Create();
    EXPECT_EQ(&*second, first);
    EXPECT_EQ(*second, "");

    const auto create = [] { return std::make_shared<int>(); };
    const auto item = create();
    Pool<int>::Push(item);
    // The second push of the same object must not store it twice, or two later users would share
    // one object. So the first pop returns it and the second has to create another.
    Pool<int>::Push(item);
    EXPECT_EQ(Pool<int>::PopOrCreate(create), item);
    EXPECT_NE(Pool<int>::PopOrCreate(create), item);
}

// Serves as both the source of the common parameters and that of the network address, so tests
// pass the same object twice. Only Address differs between tests.
struct Provider final : qel::IQelParametersProvider, qel::IQelNetworkParametersProvider {
    std::string AppName() const override { return "app"; }
    std::string UserId() const override { return "user"; }
    std::string Platform() const override { return "os"; }
    std::string Version() const override { return "1.2"; }
    std::string Environment() const override { return "env"; }
    std::string Uri() const override { return Address; }
    std::vector<std::string> Mirrors() const override { return {}; }

    std::string Address;
};

class QelClientTest : public support::EngineTest {
protected:
    void Create(const std::string& url, const qel::QelConfig& config = {}) {
        const auto provider = std::make_shared<Provider>();
        provider->Address = url;
        // The client gets the real file readers and writers, so a test can plant files before it
        // and read with Saved what it left behind.
        _client = engine::Make<qel::QelClient>(
            RoutineRunnerHolder::Runner(), std::make_unique<analytics::QelStateReaderWriter>(),
            std::make_unique<analytics::QelEventsReaderWriter>(), provider, provider, config);
    }
    void Start(const std::string& url, const qel::QelConfig& config = {}) {
        Create(url, config);
        _client->Start();
        // Counted right after the start, before a send is due, so that it is the number of live
        // tasks with no request under way. FinishRequest waits until the count is back at this
        // value.
        _idleTasks = engine::Scheduler::LiveTaskCount();
    }
    void Log(int first, int last) {
        // Both bounds are included. The number is an event's own parameter, by which Batches later
        // tells the events apart.
        for (int n = first; n <= last; ++n) _client->LogEvent("e", {{"n", std::to_string(n)}});
    }
    void FinishRequest() {
        ASSERT_TRUE(support::AwaitNetwork(*this, [&] { return engine::Scheduler::LiveTaskCount() == _idleTasks; }));
    }
    void RunSendSteps(int count) {
        for (int i = 0; i < count; ++i) {
            // Just longer than the default pause between two sends, so each step allows one batch.
            // The request is finished before the clock moves on, or the next step could find it
            // still running.
            Advance(2.1);
            FinishRequest();
        }
    }
    /// For each request, the values of one key in its lines.
    std::vector<std::string> Batches(const std::string& key = "n") const {
        std::vector<std::string> batches;
        // The key must stand at the start or after a "#", the end of a separator. Otherwise "n"
        // would also match the end of a longer key such as session_version.
        const std::regex pair("(?:^|#)" + key + "=(\\d+)");
        for (const auto& request : _server.Requests()) {
            const std::string& lines = request.Query.find("batchParams")->second;
            batches.emplace_back();
            for (std::sregex_iterator match(lines.begin(), lines.end(), pair), end; match != end; ++match) {
                // Joins the captured digits with spaces, so a batch with the events 1, 2 and 3
                // gives "1 2 3".
                batches.back() += (batches.back().empty() ? "" : " ") + match->str(1);
            }
        }
        return batches;
    }
    static qel::QelEvents Saved() { return analytics::QelEventsReaderWriter().Read().value_or(qel::QelEvents()); }

    LocalServer _server;
    engine::Owned<qel::QelClient> _client;
    size_t _idleTasks = 0;
};

TEST_F(QelClientTest, ABatchHasItsWireFormAlsoWhileTheGameIsPaused) {
    engine::Clock::SetTimeScale(0);
    Create(_server.Url("/collect"));
    // Migrating has to come before Start. The numbers set here show in the batch: both lines carry
    // the global seed 7, and the first takes action id 1, the second 2.
    _client->Migrate({.GlobalSeed = 7, .ActionId = 1});
    _client->Start();
    // The event brings its own timestamp, which is kept. The line from UpdateUserInfo has none and
    // gets the clock's time at its end.
    _client->LogEvent("hit", {{"who", "a b#os#"}, {"timestamp", "5"}});
    _client->UpdateUserInfo("os", "x");
    Advance(2.1);
    ASSERT_TRUE(support::AwaitNetwork(*this, [&] { return !_server.Requests().empty(); }));
    EXPECT_THAT(_server.Requests()[0],
                FieldsAre("GET",
                          "/collect?appName=app&user_id=user&platform=os&version=1.2&environment=env&batchParams="
                          "who%3Da+b%23os%23%23is%23timestamp%3D5%23is%23eventType%3DlogEvent%23is%23event%3Dhit"
                          "%23is%23qel_g_seed%3D7%23is%23qel_s_seed%3D0%23is%23session_id%3D0%23is%23qel_a_id%3D1"
                          "%23os%23eventType%3DupdateUserInfo%23is%23os%3Dx"
                          "%23is%23qel_g_seed%3D7%23is%23qel_s_seed%3D0%23is%23session_id%3D0%23is%23qel_a_id%3D2"
                          "%23is%23timestamp%3D1750075200",
                          _, "text/plain", "", _));
}

TEST_F(QelClientTest, EventsOutlastAnAbsentAndAFailingServerAndArriveInOrder) {
    Start(LocalServer::DeadUrl());
    Log(1, 10);
    // Each of the three steps fails with one error and takes nothing off the queue, so all ten
    // events are there for the next run.
    RunSendSteps(3);
    EXPECT_EQ(TakeErrors("[Stramel Qel] Request execution fail, error = Unable to fulfill"), 3);

    Restart();
    _server.Answer(500);
    // The new client finds 1 to 10 in the file and 11 to 18 are added, 18 events in all. In
    // batches of eight that makes 1 to 8, 9 to 16, and 17 and 18.
    Start(_server.Url());
    Log(11, 18);
    RunSendSteps(1);
    EXPECT_EQ(TakeErrors("Request execution fail"), 1);
    _server.Answer(200);
    RunSendSteps(4);
    const std::string first = "1 2 3 4 5 6 7 8";
    // The first batch arrives four times: three tries within the one failing step, which logs a
    // single error, and one more after the server recovers. Of the four steps that follow, three
    // send a batch and the last finds nothing to send.
    EXPECT_THAT(Batches(), ElementsAre(first, first, first, first, "9 10 11 12 13 14 15 16", "17 18"));
    // The action ids equal the event numbers, so counting went on across the restart and did not
    // begin again at 1.
    EXPECT_EQ(Batches("qel_a_id"), Batches());
    EXPECT_THAT(Saved(), IsEmpty());
}

TEST_F(QelClientTest, AQueueThatOverflowsBehindAHangingBatchLosesOnlyWhatItDropped) {
    _server.Hang();
    Start(_server.Url(), {.QueueLimit = 4, .BatchLimit = 3});
    Log(1, 4);
    Advance(2.1);
    ASSERT_TRUE(support::AwaitNetwork(*this, [&] { return !_server.Requests().empty(); }));
    // Six events now meet a limit of four while 1 2 3 are still under way. With the oldest two
    // dropped, 3 4 5 6 remain. When the answer comes, only 3 may be removed; taking three from the
    // front would lose 4 and 5 unsent.
    Log(5, 6);
    Advance(10);
    EXPECT_THAT(Saved(), SizeIs(4));
    _server.Answer(200);
    FinishRequest();
    RunSendSteps(2);
    EXPECT_THAT(Batches(), ElementsAre("1 2 3", "4 5 6"));
}

TEST_F(QelClientTest, AFailedSaveIsTriedAgainAndADisabledClientSendsNothing) {
    Start(_server.Url(), {.Enabled = false, .BatchLimit = 1, .SendRequestCooldownSeconds = 12});
    // A directory at the file's path makes the save fail. Once it is gone, the next save must
    // write both events, though nothing new was logged.
    std::filesystem::create_directory(DataFolder() / "qel_events.json");
    Log(1, 2);
    Advance(5.1);
    EXPECT_EQ(TakeErrors("Cannot write"), 1);
    std::filesystem::remove(DataFolder() / "qel_events.json");
    Advance(5.1);
    EXPECT_THAT(Saved(), SizeIs(2));
    // The clock now stands at 12.2 seconds, past the cooldown of 12. The disabled client takes one
    // batch of one event off its queue and makes no request, so only n=2 is left.
    Advance(2);
    EXPECT_THAT(Saved(), ElementsAre(StartsWith("n=2")));
    EXPECT_THAT(_server.Requests(), IsEmpty());
}

TEST_F(QelClientTest, ADamagedQueueIsDeletedAndTheStateStillCounts) {
    // The text breaks off inside a string and is five characters long, the length that the error
    // names. The state file beside it is sound and must still be used.
    engine::WriteFileAtomically(DataFolder() / "qel_events.json", "[\"n=1");
    engine::WriteFileAtomically(DataFolder() / "qel_state.json", R"({"SessionId": 4, "ActionId": 9})");
    Start(_server.Url());
    EXPECT_EQ(TakeErrors("Can't parse qel events json (length: 5): "), 1);
    EXPECT_FALSE(std::filesystem::exists(DataFolder() / "qel_events.json"));
    _client->StartNewSession();
    Log(1, 1);
    // Stop itself writes the queue, so no time has to pass before Saved. The session id has gone
    // from 4 to 5, while the event takes the stored action id 9.
    _client->Stop();
    EXPECT_THAT(Saved(), ElementsAre(AllOf(HasSubstr("session_id=5#is#qel_a_id=9"), Not(HasSubstr("qel_s_seed=0#")))));
}

TEST_F(QelClientTest, AFileThatCannotBeReadIsKeptAndOnlyThatFileStartsAfresh) {
    struct Case {
        std::string unreadable;
        std::string sound;
        std::string soundText;
        Matcher<qel::QelEvents> saved;
    };
    // What the event looks like when the state was lost, with ids counting from 1, and when it was
    // read, with the stored seed 7 and action id 9.
    const auto fresh = AllOf(StartsWith("n=1#"), HasSubstr("#qel_a_id=1#"));
    const auto counted = AllOf(StartsWith("n=1#"), HasSubstr("#qel_g_seed=7#"), HasSubstr("#qel_a_id=9#"));
    for (const Case& c :
         std::vector<Case>{{"state", "events", R"(["n=0"])", ElementsAre("n=0", fresh)},
                           {"events", "state", R"({"GlobalSeed": 7, "ActionId": 9})", ElementsAre(counted)}}) {
        SCOPED_TRACE(c.unreadable);
        const auto unreadable = DataFolder() / ("qel_" + c.unreadable + ".json");
        // In the second round the first round's Stop has left a queue file here, and a directory
        // cannot be created over it.
        std::filesystem::remove(unreadable);
        std::filesystem::create_directory(unreadable);
        engine::WriteFileAtomically(DataFolder() / ("qel_" + c.sound + ".json"), c.soundText);
        Start(_server.Url());
        EXPECT_EQ(TakeErrors("Can't read qel " + c.unreadable + " file"), 1);
        EXPECT_TRUE(std::filesystem::is_directory(unreadable));

        Log(1, 1);
        // The directory has to go before Stop, which writes to this path.
        std::filesystem::remove(unreadable);
        _client->Stop();
        EXPECT_THAT(Saved(), c.saved);
    }
}

TEST_F(QelClientTest, MisuseThrowsAndARestartedClientSendsOnce) {
    Create(_server.Url());
    EXPECT_THROW(Log(1, 1), std::logic_error);
    EXPECT_THROW(_client->Stop(), std::logic_error);
    _client->Start();
    // This test calls Create and not the Start helper, so it must take the idle count itself for
    // FinishRequest to work.
    _idleTasks = engine::Scheduler::LiveTaskCount();
    EXPECT_THROW(_client->Start(), std::logic_error);
    EXPECT_THROW(_client->Migrate({}), std::logic_error);
    // The client adds session_id itself, so an event may not bring one. The refused event uses up
    // no action id: the next one still gets 1.
    EXPECT_THROW(_client->LogEvent("e", {{"session_id", "1"}}), std::invalid_argument);
    Log(1, 1);
    _client->Stop();
    _client->Start();
    // Two steps, so that a second send left over from before the restart would show as another
    // batch.
    RunSendSteps(2);
    EXPECT_THAT(Batches("qel_a_id"), ElementsAre("1"));
}

}  // namespace
}  // namespace stramel
