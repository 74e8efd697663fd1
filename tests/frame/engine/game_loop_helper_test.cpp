/*
 * Checks the global loop helper: listeners, timers, delayed actions, pause and quit events, and
 * guarded coroutines. Each callback appends a letter to one string, so the expected strings spell
 * out the exact calling order.
 */
#include "frame/engine/game_loop_helper.h"

#include <thread>

#include "frame/prelude.h"
#include "support/engine_test.h"

namespace helpers {
namespace {

using namespace std::chrono_literals;

class GameLoop : public support::EngineTest {
protected:
    GameLoop() { GameLoopHelper::Initialize(); }
    // The callbacks write into this fixture, so the loop is shut down while its members still
    // exist.
    ~GameLoop() override { Shutdown(); }

    Callback<> Note(char letter) {
        return engine::Unowned([this, letter] { trace += letter; });
    }

    std::string trace;
};

TEST_F(GameLoop, AWorkersActionRunsAfterTheListenersAndTimers) {
    // Joining the thread makes sure the action is queued before the first frame.
    std::thread([action = Note('q')] { GameLoopHelper::AddCallbackToMainThread(action); }).join();
    GameLoopHelper::AddTimer(0s, Note('t'));
    GameLoopHelper::AddOnUpdateListener(Note('u'));
    Step(2);
    // The zero timer fires in both frames, the worker's action only in the first.
    EXPECT_EQ(trace, "utqut");
}

TEST_F(GameLoop, TicksAndTimersRunOnWhileTheGameIsPaused) {
    Clock::SetTimeScale(0);
    GameLoopHelper::AddTikTakListener(Note('s'));
    GameLoopHelper::AddTimer(500ms, 2s, Note('o'));
    GameLoopHelper::AddTimer(700ms, Note('r'), "repeating");
    GameLoopHelper::ExecuteAfter(0.1f, Note('g'));
    GameLoopHelper::ExecuteAfter(1.2f, Note('a'), nullptr, false);
    Advance(1.5);
    GameLoopHelper::StopTimer("repeating");
    Advance(1);
    // In real time: o at 0.5 s, r at 0.7, s at 1, a at 1.2, r at 1.4, s at 2. The delayed g counts
    // game time, which stands still until the scale is restored.
    EXPECT_EQ(trace, "orsars");
    Clock::SetTimeScale(1);
    Advance(0.2);
    EXPECT_EQ(trace, "orsarsg");
}

TEST_F(GameLoop, ADelayedActionCanBeCalledOff) {
    const auto token = std::make_shared<ActionCancellationToken>();
    GameLoopHelper::ExecuteAfter(0.1f, Note('x'), token);
    GameLoopHelper::ExecuteInNextFrame(Note('n'));
    token->Cancel();
    Advance(0.5);
    EXPECT_EQ(trace, "n");
}

TEST_F(GameLoop, TheChanceToSaveComesAfterEveryPauseAndQuitListener) {
    GameLoopHelper::AddOnSuspendedListener(Note('S'));
    GameLoopHelper::AddOnAppPauseListener(engine::Unowned([this](bool paused) { trace += paused ? 'p' : 'r'; }));
    GameLoopHelper::AddOnApplicationQuit(Note('q'));
    for (const bool paused : {true, true, false}) engine::Application::PauseChanged().Emit(paused);
    App().AnnounceQuit();
    // The second pause in a row is ignored, and resuming brings no S. S was registered first and
    // still follows p and q.
    EXPECT_EQ(trace, "pSrqS");
}

TEST_F(GameLoop, ASafeRoutineReportsItsEndOnce) {
    const engine::TaskSource<> fine, broken;
    // The callback receives a null pointer on success. The broken routine ends first, hence F
    // before k.
    const auto report = engine::Unowned([this](std::exception_ptr failure) { trace += failure ? 'F' : 'k'; });
    GameLoopHelper::StartSafeRoutine(fine.GetTask(), report);
    GameLoopHelper::StartSafeRoutine(broken.GetTask(), report);
    broken.Fail(std::make_exception_ptr(std::runtime_error("handed to the callback, not to the log")));
    fine.Complete();
    Step();
    EXPECT_EQ(trace, "Fk");
}

}  // namespace
}  // namespace helpers
