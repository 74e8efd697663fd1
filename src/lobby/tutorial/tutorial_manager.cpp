/*
 * Turns two events, a state being entered and a change of item counts, into at most one queued
 * tutorial each time. The constructor subscribes to both and Dispose ends the subscriptions. Fresh
 * actions are made on every attempt.
 */
#include "lobby/tutorial/tutorial_manager.h"

#include "frame/fsm/lobby_state.h"
#include "frame/queue/lobby_action_queue_manager.h"
#include "lobby/tutorial/tutor1_action.h"
#include "lobby/tutorial/tutor2_action.h"
#include "lobby/tutorial/tutor3_action.h"
#include "lobby/tutorial/tutor4_action.h"

namespace lobby {

using namespace events;

TutorialManager::TutorialManager() {
    BelongTo(TaskScope::WholeRun());
    GlobalEventManager::Subscribe<OnGameStateEnterStartedEvent, ItemCountChangedLogicEvent>(*this);
}

void TutorialManager::Dispose() {
    GlobalEventManager::Unsubscribe(*this);
}

void TutorialManager::OnEvent(const OnGameStateEnterStartedEvent& event) {
    if (event.GameState.As<fsm::LobbyState>()) CreateNextTutor();
}

void TutorialManager::CreateNextTutor() {
    // The order sets the priority: the first due tutorial ends the search.
    if (TryAddTutorAction(Make<Tutor1Action>())) return;
    if (TryAddTutorAction(Make<Tutor2Action>())) return;
    if (TryAddTutorAction(Make<Tutor3Action>())) return;
    TryAddTutorAction(Make<Tutor4Action>());
}

bool TutorialManager::TryAddTutorAction(engine::Owned<managers::BaseQueueAction> action) {
    // Checked before ownership moves to the queue; an action that is not due is destroyed on
    // return.
    if (!action->CheckPrecondition()) return false;
    GameSession::GetManager<managers::LobbyActionQueueManager>().AddAction(std::move(action), true);
    return true;
}

}  // namespace lobby
