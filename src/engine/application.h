#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/signal.h"
#include "engine/platform/platform.h"

namespace engine {

class AudioDevice;
class Display;
class World;

/// The running program: the platform, the sound, the window and the world, and the loop that drives them. There is one
/// at a time, which the game reaches through the static functions; they throw while there is none.
class Application final {
public:
    /// With a window and speakers. Throws, with one line that names the cause, when it cannot start.
    Application(const PlatformOptions& options, const std::string& windowTitle);
    /// Silent and without a window: frames run when RunFrame is called, and are drawn only when a picture is asked for.
    explicit Application(const PlatformOptions& options);
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    ~Application();

    /// Plays in real time until the window is closed, Quit is called or the process is told to end. Gives the exit
    /// code.
    int Run();
    /// One frame, without drawing. Does nothing while paused.
    void RunFrame(double seconds);
    /// What the window reports; without one, a test does.
    void SetPaused(bool paused);
    void SetFocused(bool focused);
    /// Tells the game, once, that the program is about to end.
    void AnnounceQuit();

    static bool Exists();
    /// Ends the program after this frame.
    static void Quit(int exitCode = 0);
    /// Set from the call of Quit on.
    static std::optional<int> ExitCode();
    /// Not positive: as fast as the screen refreshes.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
    static engine::Display& Display();

    /// True when the window is minimised, and false when it is back. No frames run in between.
    static Signal<bool>& PauseChanged();
    static Signal<bool>& FocusChanged();
    static Signal<>& Quitting();

private:
    static Application& Current();
    void FollowWindow();

    Platform _platform;
    std::unique_ptr<engine::Display> _display;
    std::unique_ptr<AudioDevice> _audio;
    Signal<bool> _pauseChanged;
    Signal<bool> _focusChanged;
    Signal<> _quitting;
    std::optional<int> _exitCode;
    int _targetFrameRate = 0;
    bool _paused = false;
    bool _focused = true;
    bool _quitAnnounced = false;
    std::unique_ptr<World> _world;
};

}  // namespace engine
