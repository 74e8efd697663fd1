/*
 * Takes the whole game through start, saving, quitting and state changes. Boot brings it up to the
 * lobby, while Launch only begins the start, for tests that stop earlier or expect it to fail. The
 * save file in the data folder outlives a restart, so tests prepare it, damage it or put a folder
 * in its place. Logged errors are taken out by text and count, which shows that a failure was
 * reported exactly once.
 */
#include <gmock/gmock.h>

#include "engine/assets/assets.h"
#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "engine/tasks/waits.h"
#include "frame/events/common_events.h"
#include "frame/fsm/lobby_state.h"
#include "frame/queue/lobby_action_queue_manager.h"
#include "frame/services/log_settings.h"
#include "progress/commands/settings_commands.h"
#include "progress/player_progress.h"
#include "support/game_test.h"

namespace {

using events::GlobalEventManager;
using localization::Language;
using testing::ElementsAre;
using testing::HasSubstr;

/// Signs the list when it starts, and runs until it is disposed.
class EndlessAction final : public managers::BaseQueueAction {
public:
    EndlessAction(std::shared_ptr<std::string> started, char name) : _started(std::move(started)), _name(name) {}

private:
    Task<> DoExecute() override {
        *_started += _name;
        co_await engine::WaitUntil([this] { return Disposed(); });
    }

    // Shared, because an action may still be running when the test body that made the string
    // returns.
    std::shared_ptr<std::string> _started;
    char _name;
};

struct StartUp : support::GameTest {
    std::filesystem::path SavePath() const { return DataFolder() / "PlayerProgress"; }
    std::string Saved() const { return engine::ReadFile(SavePath()).value_or(""); }
    // Depends on the save's layout: a space after the colon, and the language stored as a number.
    bool SavedInRussian() const { return Saved().find("\"Language\": 128") != std::string::npos; }
    static void ChooseRussian() { command_processor::SetLanguageCommand(Language::RU).Execute(); }
};

TEST_F(StartUp, ElevenLoadersLeadToTheLobbyAndASaveThatTheNextStartReads) {
    std::vector<float> bar;
    Guard listening = GlobalEventManager::Listen<events::GameLoadingProgressChanged>(
        [&](const auto& event) { bar.push_back(event.Val); });
    Boot();
    // Stops counting here, so that the loaders of the later Reboot do not add to the eleven
    // values.
    listening.Release();
    ASSERT_EQ(bar.size(), 11u);
    EXPECT_TRUE(std::ranges::is_sorted(bar));
    EXPECT_EQ(bar.back(), 1.f);
    // The save begins with the UTF-8 byte order mark.
    EXPECT_TRUE(Saved().starts_with("\xEF\xBB\xBF{"));

    ChooseRussian();  // with no frame between this and quitting
    Reboot();
    EXPECT_EQ(GameSession::PlayerProgress().Language(), Language::RU);
}

TEST_F(StartUp, UnusableSavesAreKeptAsideWithoutOverwritingEachOther) {
    for (const char* broken : {"{\"UserId\": \"first", "{\"UserId\": \"second"}) {
        Restart();
        // Replaces the good save that the previous round's Boot left in place.
        engine::WriteFileAtomically(SavePath(), broken);
        Boot();
        EXPECT_EQ(TakeErrors("Can't parse PlayerProgress: "), 1);
    }
    Restart();
    remove(SavePath());
    // A folder with the save's name exists but cannot be read as a file, which takes the other
    // error path. The calls are found in std::filesystem through their path argument.
    create_directory(SavePath());
    Boot();
    EXPECT_EQ(TakeErrors("Can't read PlayerProgress: "), 1);

    EXPECT_THAT(engine::ReadFile(DataFolder() / "PlayerProgress.broken-1").value(), HasSubstr("first"));
    EXPECT_THAT(engine::ReadFile(DataFolder() / "PlayerProgress.broken-2").value(), HasSubstr("second"));
    // Saved can only return text if the folder was moved out of the way and a new file written.
    EXPECT_THAT(Saved(), HasSubstr("UserId"));
}

TEST_F(StartUp, AFailingLoaderIsNamedAndEndsTheProgram) {
    engine::Assets::Patch("Configs/MainConfig", R"({"_energyMax": "plenty"})");
    Launch();
    // The wait must succeed first: an empty exit code also differs from 0 and would pass the next
    // check.
    ASSERT_TRUE(RunUntil([] { return engine::Application::ExitCode().has_value(); }));
    EXPECT_NE(engine::Application::ExitCode(), 0);
    EXPECT_EQ(TakeErrors("ConfigsLoader failed: Configs/MainConfig.json"), 1);
}

TEST_F(StartUp, FromTheStartTheConsoleShowsOnlyErrorsWhileTheFileGetsEveryLineTheSettingsPass) {
    using utils::LogType;
    Launch();
    Step();
    std::vector<std::string> console;
    // Watching begins after Launch, so lines from the first moments of the start are not
    // collected.
    const engine::LogRedirection watching([&](engine::Severity, std::string_view line) { console.emplace_back(line); });
    utils::Log::UpdateSettings({.LogType = {LogType::Info, LogType::Warning, LogType::Error},
                                .LogTag = {utils::LogTag::Default},
                                .LogToFile = {.Allowed = true, .MustRewriteFile = true}});
    utils::Log::Info("told");
    utils::Log::Warning("warned");
    utils::Log::Error("failed");
    // The settings let all three types through, so it is not they that keep the first two lines
    // off the console.
    EXPECT_THAT(console, ElementsAre("[Error (Default)] failed"));
    const std::string file = engine::ReadFile(DataFolder() / utils::Log::LOG_FILE_NAME).value_or("");
    for (const char* line : {"[Info (Default)] told", "[Warning (Default)] warned", "[Error (Default)] failed"}) {
        EXPECT_THAT(file, HasSubstr(line));
    }
}

TEST_F(StartUp, QuittingAtTheConsentPopupIsNoFailureAndSavesNothing) {
    Launch();
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(Find("GDPRUI")); }));
    Advance(1);
    // Ends the run while the popup is still waiting for an answer; errors raised by that teardown
    // would show in the next check.
    Restart();
    EXPECT_THAT(Errors(), testing::IsEmpty());
    EXPECT_FALSE(exists(SavePath()));
    EXPECT_FALSE(engine::Platform::Preferences().Has("gdpr_accepted"));
}

TEST_F(StartUp, AFailedSaveIsTriedAgainAfterAPause) {
    Boot();
    remove(SavePath());
    create_directory(SavePath());
    ChooseRussian();
    Advance(1);
    // Exactly one error in the first second shows that the save is not retried on every frame.
    EXPECT_EQ(TakeErrors("Can't save PlayerProgress"), 1);
    remove(SavePath());
    Advance(3);
    EXPECT_TRUE(SavedInRussian());
}

TEST_F(StartUp, ALockHoldsSavingUntilItIsReleased) {
    Boot();
    GlobalEventManager::Publish(events::LockPlayerProgressEvent{true});
    ChooseRussian();
    Step(2);
    EXPECT_FALSE(SavedInRussian());
    GlobalEventManager::Publish(events::LockPlayerProgressEvent{false});
    // No frame passes after the release, so the held save must be written during Publish itself.
    EXPECT_TRUE(SavedInRussian());
}

TEST_F(StartUp, AStateChangeDuringAnotherIsDropped) {
    Boot();
    auto first = Make<fsm::LobbyState>(), second = Make<fsm::LobbyState>();
    // Both states have the same type and name, so only this handle, taken before the move, can
    // tell which one won.
    const Ref<fsm::GameStateBase> wanted = first;
    GameSession::SetState(std::move(first));
    GameSession::SetState(std::move(second));
    Step();
    AwaitLobby();
    EXPECT_EQ(GameSession::State(), wanted);
    EXPECT_EQ(TakeErrors("Current state: FSM.LobbyState Status: Entering new: FSM.LobbyState"), 1);
}

TEST_F(StartUp, TheLobbysQueueLosesItsActionsOnExitAndHoldsNewOnesUntilTheNextEntry) {
    BootUntutored();
    auto& queue = GameSession::GetManager<managers::LobbyActionQueueManager>();
    const auto started = std::make_shared<std::string>();
    // 'a' starts at once and never ends by itself, so 'b' is still waiting when the lobby is left.
    queue.AddAction(Make<EndlessAction>(started, 'a'));
    queue.AddAction(Make<EndlessAction>(started, 'b'));

    GameSession::SetState(Make<fsm::LobbyState>());
    Step(2);
    // Added between exit and entry, 'c' must wait, and the list stays at "a".
    queue.AddAction(Make<EndlessAction>(started, 'c'));
    EXPECT_EQ(*started, "a");

    AwaitLobby();
    Expect("the held action", [&] { return started->size() > 1; });
    // 'b' was dropped on exit; had it survived, it would have signed before 'c'.
    EXPECT_EQ(*started, "ac");
}

TEST_F(StartUp, ManagersAreFoundOnlyByTheTypeTheyWereAddedAs) {
    Boot();
    EXPECT_NO_THROW(GameSession::GetManager<managers::LobbyActionQueueManager>());
    // Lookup goes by the exact type, so the general queue type is not found although a lobby queue
    // is registered.
    EXPECT_THROW(GameSession::GetManager<managers::BaseActionQueueManager>(), std::logic_error);
    EXPECT_THROW(GameSession::GetPlayerProgress(nullptr), std::logic_error);
}

}  // namespace
