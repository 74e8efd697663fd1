#pragma once

#include "scenarios/nodes/node_tree.h"
#include "scenarios/nodes/scenario_context.h"

namespace level_scenarios {

/// A node of a level's script. A run ends in success or failure, in the starting call if it has nothing to wait for.
/// One node may be running several times at once, so a run keeps its state in its own task, not in fields.
class LevelScenarioNode : public Object, public ILevelScenarioNode {
public:
    using Context = ScenarioContext;

    Task<bool> Execute(Context context);

protected:
    virtual Task<bool> ExecuteInternal(Context context) = 0;
    /// A missing child is logged and fails.
    Task<bool> ExecuteChild(const Ref<LevelScenarioNode>& child, Context context) const;
    /// Runs a child that is not awaited. An exception in it is logged and gives `onException`.
    Task<bool> ExecuteAside(Ref<LevelScenarioNode> child, Context context, bool onException);
    /// Looks at once and then once a frame. False when the context was cancelled first.
    Task<bool> WaitFor(Context context, std::function<bool()> condition);

    static Task<bool> Done(bool success = true) { return engine::Finished(success); }
    static Task<bool> Error(const std::string& message);
    std::string ClassName() const;

    ENGINE_FIELDS(LevelScenarioNode, Object)
};

}  // namespace level_scenarios
