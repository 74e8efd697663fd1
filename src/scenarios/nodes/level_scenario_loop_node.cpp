/*
 * Repeats the child until its result is the decisive one, the run is cancelled or the count is
 * used up.
 */
#include "scenarios/nodes/level_scenario_loop_node.h"

#include "engine/core/register.h"

namespace level_scenarios {

ENGINE_REGISTER(LevelScenarioLoopNode)

Task<bool> LevelScenarioLoopNode::LoopUntil(bool decisive, Context context) {
    // Infinite mode never raises `runs`, so any count above 0 repeats without end.
    for (int runs = 0; runs < _count; runs += _mode == Mode::Finite ? 1 : 0) {
        const int frame = Clock::FrameCount();
        if (co_await ExecuteChild(ChildNode(), context) == decisive) co_return decisive;
        if (context.IsCanceled()) co_return false;
        // Without this wait, a child that ends at once would repeat endlessly within one frame.
        if (Clock::FrameCount() == frame) co_await engine::NextFrame();
    }
    co_return !decisive;
}

}  // namespace level_scenarios
