/*
 * Ties the clock's pause and the tracker's reports to guards, so both are undone when a run ends
 * in any way.
 */
#include "scenarios/nodes/scenario_context.h"

namespace level_scenarios {

Guard ScenarioContext::HoldGlobalTimer() const {
    PauseGlobalTimer(true);
    return Guard([context = *this] {
        // Tested first because Timer() throws once the goals are gone.
        if (context._goals) context.PauseGlobalTimer(false);
    });
}

Guard ScenarioContext::Track(LevelScenarioNode& node) const {
    _tracker->Start(node);
    return Guard([tracker = _tracker, &node] {
        if (tracker) tracker->End(node);
    });
}

IGlobalTimer& ScenarioContext::Timer() const {
    if (!_goals) throw engine::DeadReference("The level's clock is gone");
    return *_globalTimer;
}

}  // namespace level_scenarios
