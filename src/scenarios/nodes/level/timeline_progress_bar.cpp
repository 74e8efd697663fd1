/*
 * Switches the timeline bar in the battle's interface on or off, by the mode set on the node,
 * which is Hide unless changed. The call is made inside RunLogged, and the step then succeeds
 * without waiting for the bar.
 */
#include "battle/core.h"
#include "battle/ui/core_ui.h"
#include "engine/core/register.h"
#include "scenarios/nodes/level_scenario_action_node.h"

namespace level_scenarios {

/// Shows or hides the bar that counts down to the bosses.
class TimelineProgressBar final : public LevelScenarioActionNode {
public:
    enum class Mode { Hide, Show };
    ENGINE_NESTED_ENUM(Mode, Hide, Show)

private:
    Task<bool> ExecuteInternal(Context) override {
        engine::RunLogged([this] { core::Core::Instance().CoreUI()->SetTimelineProgressBar(_mode == Mode::Show); });
        return Done();
    }

    Mode _mode = Mode::Hide;
    ENGINE_FIELDS(TimelineProgressBar, LevelScenarioActionNode, _mode)
};

ENGINE_REGISTER(TimelineProgressBar, "LevelScenarios.Nodes.Level.TimelineProgressBar")

}  // namespace level_scenarios
