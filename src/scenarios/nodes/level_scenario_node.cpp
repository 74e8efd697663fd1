/*
 * Wraps every run in start and end reports to the tracker, and gives derived nodes their common
 * ways to run a child, wait for a condition and fail with a logged message.
 */
#include "scenarios/nodes/level_scenario_node.h"

#include "engine/core/register.h"

namespace level_scenarios {

ENGINE_REGISTER(LevelScenarioNode)

Task<bool> LevelScenarioNode::Execute(Context context) {
    const Guard tracked = context.Track(*this);
    // Awaited here instead of returned as a task, so that the guard lives until the run has really
    // ended.
    co_return co_await ExecuteInternal(context);
}

Task<bool> LevelScenarioNode::ExecuteChild(const Ref<LevelScenarioNode>& child, Context context) const {
    return child ? child->Execute(std::move(context)) : Error("Child node of " + ClassName() + " isn't set!");
}

Task<bool> LevelScenarioNode::ExecuteAside(Ref<LevelScenarioNode> child, Context context, bool onException) {
    try {
        co_return co_await ExecuteChild(child, context);
    } catch (const std::exception&) {
        if (!IsDestroyed()) engine::LogFailure(std::current_exception());
    }
    co_return onException;
}

Task<bool> LevelScenarioNode::WaitFor(Context context, std::function<bool()> condition) {
    // The condition is tested before the cancellation, so one that already holds gives true even
    // in a cancelled run.
    while (!condition()) {
        if (context.IsCanceled()) co_return false;
        co_await engine::NextFrame();
    }
    co_return true;
}

Task<bool> LevelScenarioNode::Error(const std::string& message) {
    engine::LogError("{}", message);
    return Done(false);
}

std::string LevelScenarioNode::ClassName() const {
    return engine::ShortNameOf(typeid(*this));
}

}  // namespace level_scenarios
