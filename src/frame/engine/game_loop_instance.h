#pragma once

#include <optional>

#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "frame/engine/game_loop_helper.h"

namespace helpers {

/// The persistent component behind `GameLoopHelper`, which is how the game reaches it.
class GameLoopInstance final : public engine::Component {
public:
    /// Safe on any thread.
    static void Enqueue(engine::Callback<> action);
    void Dispose();

    void OnCreated() override;
    void OnFixedUpdate() override { OnFixedUpdateEvent.Emit(); }
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnDestroyed() override;
    /// For authoring tools; the game never draws debug shapes.
    void OnDrawDebugShapes() { DebugDrawers.Emit(); }

private:
    friend struct GameLoopHelper;

    void OnApplicationPause(bool paused);
    void OnApplicationQuit();
    void TickTimers();
    engine::Task<> RunAfter(float time, engine::Callback<> action, std::shared_ptr<ActionCancellationToken> token,
                            bool useScaledTime);
    engine::Task<> RunNextFrame(engine::Callback<> action);
    engine::Task<> ReportEnd(engine::Task<> routine, engine::Callback<std::exception_ptr> errorCallback);

    engine::Signal<> OnUpdateEvent;
    engine::Signal<> OnFixedUpdateEvent;
    engine::Signal<> OnTikTakAction;
    engine::Signal<bool> OnPauseAction;
    engine::Signal<> OnApplicationQuitEvent;
    engine::Signal<> OnSuspendedEvent;
    engine::Signal<> ImmediateGuiEvent;
    engine::Signal<> ImmediateGuiActions;
    engine::Signal<> DebugDrawers;
    std::vector<std::shared_ptr<Timer>> _timers;
    std::vector<std::pair<std::string, engine::Task<>>> _namedRoutines;
    std::optional<bool> _safePauseCheck;  // what the listeners were last told
    float _timeValue = 0;                 // towards the next one-second tick
};

}  // namespace helpers
