/*
 * Succeeds at once without reading its type or its message, so a scenario runs the same way
 * whatever the two fields hold.
 */
#include "engine/core/register.h"
#include "scenarios/nodes/level_scenario_action_node.h"

namespace level_scenarios {

/// An author's note in the script. It does nothing.
class Debug final : public LevelScenarioActionNode {
public:
    enum class Type { Log, Warning, Error, Break };
    ENGINE_NESTED_ENUM(Type, Log, Warning, Error, Break)

private:
    Task<bool> ExecuteInternal(Context) override { return Done(); }

    Type _type = Type::Log;
    std::string _message;
    ENGINE_FIELDS(Debug, LevelScenarioActionNode, _type, _message)
};

ENGINE_REGISTER(Debug, "LevelScenarios.Nodes.Utilities.Debug")

}  // namespace level_scenarios
