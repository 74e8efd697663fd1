#include "engine/core/register.h"
#include "scenarios/nodes/level_scenario_control_node.h"

namespace level_scenarios {

/// Runs all its children at once. The first failure fails it and asks the others to stop, without waiting for them.
class Parallel final : public LevelScenarioControlNode {
    Task<bool> ExecuteInternal(Context context) override {
        const CancellationSource failed;
        std::vector<Task<>> runs;
        for (const auto& child : InOrder()) runs.push_back(RunChild(child, Context(context, failed.Token()), failed));

        const auto isDecided = [&] { return failed.IsCancelled() || std::ranges::all_of(runs, &Task<>::IsDone); };
        if (!co_await WaitFor(context, isDecided)) failed.Cancel();
        co_return !failed.IsCancelled();
    }

    Task<> RunChild(Ref<LevelScenarioNode> child, Context context, CancellationSource failed) {
        if (!co_await ExecuteAside(child, context, true)) failed.Cancel();
    }

    ENGINE_FIELDS(Parallel, LevelScenarioControlNode)
};

ENGINE_REGISTER(Parallel, "LevelScenarios.Nodes.Control.Parallel")

}  // namespace level_scenarios
