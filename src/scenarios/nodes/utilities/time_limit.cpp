#include "engine/core/register.h"
#include "scenarios/nodes/level_scenario_decorator_node.h"

namespace level_scenarios {

/// Fails when its child takes too long, and asks the child to stop without waiting for it.
class TimeLimit final : public LevelScenarioDecoratorNode {
    Task<bool> ExecuteInternal(Context context) override {
        const CancellationSource timeout;
        const float deadline = Clock::Now() + _limit;
        const Task<bool> child = ExecuteAside(ChildNode(), Context(context, timeout.Token()), false);

        co_await WaitFor(context, [&] { return child.IsDone() || Clock::Now() > deadline; });
        if (child.IsDone()) co_return child.Result();
        timeout.Cancel();
        co_return false;
    }

    float _limit = 0.f;
    ENGINE_FIELDS(TimeLimit, LevelScenarioDecoratorNode, _limit)
};

ENGINE_REGISTER(TimeLimit, "LevelScenarios.Nodes.Utilities.TimeLimit")

}  // namespace level_scenarios
