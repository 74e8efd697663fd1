/*
 * Surrounds a state's own `OnEnter` and `OnExit` with the shared steps: logging, bus subscription,
 * status, and an event before and after.
 */
#include "frame/fsm/game_state_base.h"

#include "engine/core/type_info.h"
#include "frame/events/common_events.h"
#include "frame/services/blocker_ui_helper.h"
#include "frame/services/log.h"

namespace fsm {

using events::GlobalEventManager;

GameStateBase::GameStateBase() {
    BelongTo(TaskScope::WholeRun());
    Handles<events::ShowBlockUIEvent>(*this);
}

std::string GameStateBase::FullName() const {
    return engine::FullNameOf(typeid(*this));
}

void GameStateBase::OnEvent(const events::ShowBlockUIEvent& event) {
    using helpers::BlockerUIHelper;
    event.Show ? BlockerUIHelper::ShowTextOrSpinner(event.Text) : BlockerUIHelper::Hide();
}

Task<> GameStateBase::Enter(Ref<GameStateBase> from) {
    utils::Log::Info("[GameState: Enter] {}", FullName());
    // Comes before `OnEnter`, so that the state already hears events while it is entering.
    Subscribe();
    GlobalEventManager::Publish(events::OnGameStateEnterStartedEvent{this, from});
    co_await OnEnter(from);
    // From here on the FSM passes frame calls to the state. If `OnEnter` throws, this is not
    // reached.
    _status = StateStatus::Entered;
    GlobalEventManager::Publish(events::OnGameStateEnterFinishedEvent{this, from});
}

Task<> GameStateBase::Exit() {
    utils::Log::Info("[GameState: Exit] {}", FullName());
    // A state that is being left hears no more events, not even those of its own exit.
    Unsubscribe();
    _status = StateStatus::Exiting;
    GlobalEventManager::Publish(events::OnGameStateExitStartedEvent{this});
    co_await OnExit();
    _status = StateStatus::Exited;
    GlobalEventManager::Publish(events::OnGameStateExitFinishedEvent{this});
}

}  // namespace fsm
