#include "engine/core/register.h"
#include "scenarios/nodes/level_scenario_action_node.h"

namespace level_scenarios {

/// Makes the level's clock count up from zero or down from a limit.
class SetGlobalTimerMode final : public LevelScenarioActionNode {
public:
    enum class Mode { Increase, Decrease };
    ENGINE_NESTED_ENUM(Mode, Increase, Decrease)

private:
    Task<bool> ExecuteInternal(Context context) override {
        _mode == Mode::Increase ? context.SetGlobalTimerIncreaseMode() : context.SetGlobalTimerDecreaseMode(_limit);
        return Done();
    }

    Mode _mode = Mode::Decrease;
    float _limit = 300.f;
    ENGINE_FIELDS(SetGlobalTimerMode, LevelScenarioActionNode, _mode, _limit)
};

ENGINE_REGISTER(SetGlobalTimerMode, "LevelScenarios.Nodes.Utilities.SetGlobalTimerMode")

}  // namespace level_scenarios
