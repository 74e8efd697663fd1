/*
 * Passes one request to the battle HUD, to show the bar for the named actor or to hide it, and
 * then ends without waiting for anything on the screen.
 */
#include "battle/core.h"
#include "battle/ui/core_ui.h"
#include "engine/core/register.h"
#include "scenarios/nodes/level_scenario_action_node.h"

namespace level_scenarios {

/// Shows an actor's health at the top of the screen, or takes that bar away.
class ActorHealthBar final : public LevelScenarioActionNode {
public:
    enum class Mode { Hide, Show };
    ENGINE_NESTED_ENUM(Mode, Hide, Show)

private:
    Task<bool> ExecuteInternal(Context) override {
        engine::RunLogged([this] {
            core::CoreUI& hud = *core::Core::Instance().CoreUI();
            if (_mode == Mode::Show) {
                hud.ShowActorHealthBar(_actorId);
            } else {
                hud.HideActorHealthBar();
            }
        });
        return Done();
    }

    Mode _mode = Mode::Show;
    // Read only when showing. Hiding names no actor, so the id may stay empty then.
    std::string _actorId;
    ENGINE_FIELDS(ActorHealthBar, LevelScenarioActionNode, _mode, _actorId)
};

ENGINE_REGISTER(ActorHealthBar, "LevelScenarios.Nodes.Level.ActorHealthBar")

}  // namespace level_scenarios
