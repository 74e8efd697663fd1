#include "battle/core.h"
#include "battle/ui/core_ui.h"
#include "battle/ui/objective_caption.h"
#include "engine/core/register.h"
#include "scenarios/nodes/level_scenario_action_node.h"

namespace level_scenarios {

/// Tells the player what to do from now on, and how far a goal has come if it names one.
class SetObjective final : public LevelScenarioActionNode {
    Task<bool> ExecuteInternal(Context) override {
        engine::RunLogged([this] { core::Core::Instance().CoreUI()->Objective()->Show(_title, _goal); });
        return Done();
    }

    std::string _title;  // a text id
    std::string _goal;
    ENGINE_FIELDS(SetObjective, LevelScenarioActionNode, _title, _goal)
};

ENGINE_REGISTER(SetObjective, "LevelScenarios.Nodes.Level.SetObjective")

}  // namespace level_scenarios
