#pragma once

#include "frame/disposable.h"
#include "frame/events/global_event_subscriber.h"
#include "frame/prelude.h"

namespace events {
struct ShowBlockUIEvent;
}

namespace fsm {

/// A state of the game: loading, the lobby or a level. It is entered once, is on the bus from the start of its entry
/// to the start of its exit, and announces both.
class GameStateBase : public Object, public events::GlobalEventSubscriber {
public:
    enum class StateStatus { Entering, Entered, Exiting, Exited };
    ENGINE_NESTED_ENUM(StateStatus, Entering, Entered, Exiting, Exited)

    StateStatus Status() const { return _status; }
    std::string FullName() const;

    virtual void OnEvent(const events::ShowBlockUIEvent& event);
    /// What the next state is to dispose while its curtain covers the screen.
    virtual Ref<IDisposable> GetDisposableUnderCurtain() const { return {}; }

protected:
    GameStateBase();

    virtual void OnPaused(bool /*value*/) {}
    /// `from` is empty for the first state.
    virtual Task<> OnEnter(Ref<GameStateBase> from) = 0;
    virtual void OnUpdate() {}
    virtual void OnFixedUpdate() {}
    virtual void OnLateUpdate() {}
    virtual Task<> OnExit() = 0;

private:
    friend class FSM;

    Task<> Enter(Ref<GameStateBase> from);
    Task<> Exit();

    StateStatus _status = StateStatus::Entering;
};

}  // namespace fsm
