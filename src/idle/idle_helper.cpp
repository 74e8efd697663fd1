/*
 * Looks up the idle config and the player's idle state through GameSession, and finds the next
 * level from the two.
 */
#include "idle/idle_helper.h"

#include "frame/configs/configs.h"
#include "frame/game_session.h"
#include "progress/player_progress.h"

namespace idle {

const configs::IdleConfig& IdleHelper::Config() {
    return GameSession::Configs().IdleConfig();
}

pp::IIdleState& IdleHelper::State() {
    return GameSession::PlayerProgress().IdleState();
}

const configs::IdleLevelConfig* IdleHelper::NextLevel() {
    // With 5 levels, level 3 gives entry 4; level 4 gives 5, past the end, hence null.
    const auto next = static_cast<std::size_t>(State().CurrentLevel()) + 1;
    return next < Config().Levels().size() ? &Config().Levels()[next] : nullptr;
}

}  // namespace idle
