/*
 * Owns the program's main parts and paces its loop. Run alternates between FollowWindow, which
 * turns window events and signals into focus, pause and quit, and RunFrame, which steps input,
 * platform, world and sound in that order; then it draws if the pacer agrees and sleeps until the
 * next frame is due. The static functions reach the one instance through `current`. Quit only
 * records an exit code, which the loop checks before each frame.
 */
#include "engine/application.h"

#include <chrono>
#include <csignal>
#include <ctime>
#include <thread>

#include "engine/audio/audio_device.h"
#include "engine/core/clock.h"
#include "engine/core/services.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/render/display.h"
#include "engine/render/draw_pacer.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

using Stopwatch = std::chrono::steady_clock;

// Limits the wait while minimised: a signal sets only `toldToEnd`, which is no window event, and
// must still be noticed.
constexpr int PausedPollMilliseconds = 200;

Application* current = nullptr;
// Of this type because a signal handler may write little else; FollowWindow does the actual
// quitting.
volatile std::sig_atomic_t toldToEnd = 0;

/// A second signal ends the process the usual way, in case the game hangs.
void QuitOnSignals() {
    for (const int number : {SIGINT, SIGTERM}) {
        std::signal(number, [](int received) {
            toldToEnd = 1;
            std::signal(received, SIG_DFL);
        });
    }
}

// A rate of 50 gives 20 milliseconds; 0 or less takes the screen's own rate.
Stopwatch::duration FramePeriod(int targetFrameRate) {
    return Stopwatch::duration(std::chrono::seconds(1)) /
           (targetFrameRate > 0 ? targetFrameRate : Screen::RefreshRate());
}

}  // namespace

Application::Application(const PlatformOptions& options, const std::string& windowTitle) : _platform(options) {
    QuitOnSignals();
    _display = std::make_unique<engine::Display>(windowTitle);
    _audio = std::make_unique<AudioDevice>(AudioDevice::Output::Speakers);
    _world = std::make_unique<World>();
    // Comes last, so a start that throws leaves no pointer to a half-built application.
    current = this;
}

Application::Application(const PlatformOptions& options)
    : _platform(options),
      _audio(std::make_unique<AudioDevice>(AudioDevice::Output::Silent)),
      _world(std::make_unique<World>()) {
    current = this;
}

Application::~Application() {
    // The world goes first, while the display, the sound and `current` still exist for game code
    // that runs as it is torn down.
    _world.reset();
    Input::Reset();
    Screen::SetMetrics({});
    current = nullptr;
}

int Application::Run() {
    Stopwatch::time_point lastFrame = Stopwatch::now();
    Stopwatch::time_point due = lastFrame;
    DrawPacer& pacer = Service<DrawPacer>();
    // FollowWindow stands in the loop's header so that it also runs after the `continue` of a
    // pause; otherwise the loop couldn't learn that the window is back.
    for (FollowWindow(); !_exitCode; FollowWindow()) {
        if (_paused) {
            Display().Window().WaitForEvent(PausedPollMilliseconds);
            // Keeps the time spent paused out of the next frame's seconds.
            lastFrame = Stopwatch::now();
            continue;
        }
        const Stopwatch::time_point now = Stopwatch::now();
        RunFrame(std::chrono::duration<double>(now - std::exchange(lastFrame, now)).count());
        const DrawPacer::Moment moment{std::chrono::duration<double>(now.time_since_epoch()).count(),
                                       static_cast<double>(std::clock()) / CLOCKS_PER_SEC};
        // The world has run its frame either way; only the drawing is skipped.
        if (pacer.TakeTurn(moment)) Display().Present();
        // A late frame is not made up for by hurrying the next ones.
        due = std::max(due + FramePeriod(_targetFrameRate), Stopwatch::now());
        // With a period of 10 ms and the last frame due at 100, a frame done at 104 sleeps until
        // 110. One done at 125 goes straight on, and the next is due from 125.
        std::this_thread::sleep_until(due);
    }
    AnnounceQuit();
    return _exitCode.value_or(0);
}

void Application::FollowWindow() {
    Window& window = Display().Window();
    // Polling comes first, so events are taken in even while the pointer is held. A pointer held
    // still brings no events but counts as activity too.
    if (window.PollEvents() || Input::PointerHeld()) Service<DrawPacer>().Stir();
    SetFocused(window.HasFocus());
    SetPaused(window.IsMinimized());
    if (window.WasClosed() || toldToEnd != 0) Quit();
}

void Application::RunFrame(double seconds) {
    // Run checks this itself; the guard serves those who call RunFrame directly.
    if (_paused) return;
    Input::BeginFrame();
    _platform.Update();
    _world->RunFrame(seconds);
    _audio->Update(Clock::UnscaledDelta());
}

void Application::SetPaused(bool paused) {
    // The new value is stored before anyone is told, so listeners hear of real changes only, and
    // one that sets the same value again causes no second round.
    if (std::exchange(_paused, paused) == paused) return;
    _audio->SetPaused(paused);
    _pauseChanged.Emit(paused);
}

void Application::SetFocused(bool focused) {
    if (std::exchange(_focused, focused) != focused) _focusChanged.Emit(focused);
}

void Application::AnnounceQuit() {
    // The flag is set before the signal goes out, so a listener that calls this again does
    // nothing.
    if (!std::exchange(_quitAnnounced, true)) _quitting.Emit();
}

Application& Application::Current() {
    if (!current) throw std::logic_error("There is no application");
    return *current;
}

bool Application::Exists() {
    return current != nullptr;
}

void Application::Quit(int exitCode) {
    // The first code stands: after Quit(3), the Quit() of a closing window leaves it at 3.
    if (!ExitCode()) Current()._exitCode = exitCode;
}

std::optional<int> Application::ExitCode() {
    return Current()._exitCode;
}

int Application::TargetFrameRate() {
    return Current()._targetFrameRate;
}

void Application::SetTargetFrameRate(int framesPerSecond) {
    Current()._targetFrameRate = framesPerSecond;
}

Display& Application::Display() {
    std::unique_ptr<engine::Display>& display = Current()._display;
    // An application made without a window gets its display here, the first time that one is asked
    // for.
    if (!display) display = std::make_unique<engine::Display>();
    return *display;
}

Signal<bool>& Application::PauseChanged() {
    return Current()._pauseChanged;
}

Signal<bool>& Application::FocusChanged() {
    return Current()._focusChanged;
}

Signal<>& Application::Quitting() {
    return Current()._quitting;
}

}  // namespace engine
