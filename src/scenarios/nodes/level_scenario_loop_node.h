#pragma once

#include "scenarios/nodes/level_scenario_decorator_node.h"

namespace level_scenarios {

/// Runs its child again and again, at most once a frame.
class LevelScenarioLoopNode : public LevelScenarioDecoratorNode {
public:
    enum class Mode { Finite, Infinite };
    ENGINE_NESTED_ENUM(Mode, Finite, Infinite)

protected:
    /// Ends with `decisive` as soon as the child does, and with the opposite when the count runs out.
    Task<bool> LoopUntil(bool decisive, Context context);

private:
    Mode _mode = Mode::Finite;
    int _count = 1;
    ENGINE_FIELDS(LevelScenarioLoopNode, LevelScenarioDecoratorNode, _mode, _count)
};

}  // namespace level_scenarios
