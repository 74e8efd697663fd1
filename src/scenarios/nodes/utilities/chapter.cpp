/*
 * Runs its one child and passes on the child's result unchanged, so the wrapping does not alter
 * the flow. A chapter without a child logs an error and fails.
 */
#include "engine/core/register.h"
#include "scenarios/nodes/level_scenario_decorator_node.h"

namespace level_scenarios {

/// Gives a part of the script a title.
class Chapter final : public LevelScenarioDecoratorNode {
public:
    const std::string& Title() const { return _title; }
    Ref<LevelScenarioNode> Target() const { return ChildNode(); }

private:
    Task<bool> ExecuteInternal(Context context) override { return ExecuteChild(Target(), context); }

    std::string _title;
    ENGINE_FIELDS(Chapter, LevelScenarioDecoratorNode, _title)
};

ENGINE_REGISTER(Chapter, "LevelScenarios.Nodes.Utilities.Chapter")

}  // namespace level_scenarios
