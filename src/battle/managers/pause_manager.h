#pragma once

#include "frame/prelude.h"

namespace events {
struct UIClosedEvent;
struct UIClosingEvent;
struct UIStartedCreating;
}  // namespace events

namespace core {

/// Eases the time scale to 0 while anything asks for a pause, and back to 1 after. The level's popups ask by being
/// open, and sending the game to the background opens the pause screen.
class PauseManager final : public Object {
public:
    PauseManager();
    /// Leaves the time scale at 1.
    void Dispose();

    bool Paused() const { return _pauseCounter > 0; }
    int PauseCounter() const { return _pauseCounter; }
    void SetPauseCounter(int value);
    void Pause() { SetPauseCounter(_pauseCounter + 1); }
    void Unpause() { SetPauseCounter(_pauseCounter - 1); }
    /// Asks for a pause until the guard is dropped.
    Guard Hold();

    void OnEvent(const events::UIStartedCreating& event);
    void OnEvent(const events::UIClosingEvent& event);
    void OnEvent(const events::UIClosedEvent& event);

private:
    static void OnAppPause(bool pause);
    void Check();
    Task<> AnimateTimeScale(float target, CancellationToken token);

    CancellationSource _cancellationTokenSource;
    float _velocity = 0.f;
    int _pauseCounter = 0;
    bool _paused = false;
};

}  // namespace core
