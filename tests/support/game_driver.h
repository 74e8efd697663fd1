#pragma once

#include "frame/configs/item_id.h"
#include "frame/fsm/game_state_base.h"
#include "frame/game_session.h"
#include "support/harness.h"

namespace support {

/// The harness with the whole game in it.
class GameDriver : public Harness {
public:
    using Harness::Harness;

    /// Starts the game as the program does, and returns before its first frame.
    void Launch();
    /// Launches with consent already given and runs until the lobby is entered. Throws if it never is.
    void Boot();
    /// Boots into a lobby that is at rest: no tutorial will come, and today's bonus is taken.
    void BootUntutored();
    /// Quits, and boots again on the same data folder.
    void Reboot();

    template <class State>
    static bool IsIn() {
        const auto state = GameSession::IsRunning() ? GameSession::State() : nullptr;
        return state.As<State>() && state->Status() == fsm::GameStateBase::StateStatus::Entered;
    }
    /// Throws, with the logged errors, when the lobby is not reached.
    void AwaitLobby();
    /// Marks those tutorials as done. Call it straight after booting, before one of them has begun.
    static void SkipTutorials(std::initializer_list<const char*> ids = {"1", "2", "3", "4"});
    /// Adds to the player's items, through a command as the game would.
    static void GrantItem(configs::ItemId item, int count);

    /// Runs until the condition holds; otherwise throws with what was expected and the errors logged so far.
    void Expect(std::string_view what, const std::function<bool()>& condition, double timeoutSeconds = 30);
};

}  // namespace support
