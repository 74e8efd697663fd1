/*
 * Runs RemoteConfigManager against a local server and sums up each run in one string. Every run
 * restarts the engine but can still find the document kept by an earlier one, so the order of the
 * expectations within a test matters. Origin 2 appears when the server's own answer is used, and
 * origin 1 when the kept copy steps in.
 */
#include "engine/platform/local_server.h"
#include "engine/platform/settings.h"
#include "engine/tasks/scheduler.h"
#include "frame/events/global_event_manager.h"
#include "frame/services/remote_config_manager.h"
#include "support/engine_test.h"

namespace managers {
namespace {

class RemoteConfigTest : public support::EngineTest {
protected:
    /// Starts a new run and tells what came of its fetch: "not loaded", or the origin's number and the limit.
    std::string RunWith(const std::string& url) {
        Restart();
        // The address must be set before the manager is made, as must the listener, or the fetch
        // could miss them.
        engine::Platform::Settings().Set("remoteConfigUrl", url);
        std::string origins;
        const auto listening = events::GlobalEventManager::Listen<events::RemoteConfigLoadCompleteEvent>(
            [&](const auto& event) { origins += std::to_string(static_cast<int>(event.ConfigResponse.Origin)); });
        // Counted before the manager exists: the fetch is over once the number of live tasks falls
        // back to this.
        const size_t idleTasks = engine::Scheduler::LiveTaskCount();
        const auto manager = engine::Make<RemoteConfigManager>();
        EXPECT_TRUE(support::AwaitNetwork(*this, [&] { return engine::Scheduler::LiveTaskCount() == idleTasks; }));
        if (!manager->IsLoaded()) return origins + "not loaded";
        return fmt::format("origin {}, limit {}", origins, manager->GameConfigData().MaxEnemiesLimit);
    }
    std::string RunAnswering(int status, const std::string& body) {
        _server.Answer(status, body);
        return RunWith(_server.Url());
    }

    support::LocalServer _server;
};

TEST_F(RemoteConfigTest, TheLastGoodDocumentServesWhileTheServerFails) {
    EXPECT_EQ(RunWith(_server.DeadUrl()), "not loaded");
    EXPECT_EQ(RunAnswering(200, R"({"configs": {"settings": {"MaxEnemiesLimit": 40, "x": 1}}, "metadata": {}})"),
              "origin 2, limit 40");
    // Text that is not JSON is refused despite status 200, and the limit of 40 from the previous
    // run is used.
    EXPECT_EQ(RunAnswering(200, "<html>"), "origin 1, limit 40");
    EXPECT_EQ(RunAnswering(500, "{}"), "origin 1, limit 40");
    EXPECT_EQ(RunWith(_server.DeadUrl()), "origin 1, limit 40");
    EXPECT_EQ(RunWith(""), "not loaded");
    EXPECT_EQ(RunAnswering(200, "{}"), "not loaded");
}

TEST_F(RemoteConfigTest, ADocumentThatDoesNotFitIsLoggedAndSetsNoLimit) {
    // The bodies lack the expected section, hold text for a number, or hold 99999999999, beyond
    // the 2147483647 of a 32-bit integer. Each still counts as the server's document, but the
    // limit stays 0.
    for (const char* body : {R"({"other": 1})", R"({"configs": {"settings": {"MaxEnemiesLimit": "many"}}})",
                             R"({"configs": {"settings": {"MaxEnemiesLimit": 99999999999}}})"}) {
        EXPECT_EQ(RunAnswering(200, body), "origin 2, limit 0") << body;
        EXPECT_EQ(TakeErrors("The remote settings do not fit"), 1) << body;
    }
}

}  // namespace
}  // namespace managers
