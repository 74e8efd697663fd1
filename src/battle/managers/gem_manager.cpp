/*
 * Adds experience, scaled by the hero's stat, to the bar, and tells the skill manager when it
 * fills. The interface is updated last, so it shows the new step and what is left over.
 */
#include "battle/managers/gem_manager.h"

#include "battle/core.h"
#include "battle/core_constants.h"
#include "battle/ui/core_ui.h"
#include "skills/economy/skill_manager.h"
#include "skills/framework/player_stats_manager.h"

namespace core {

void GemManager::Increment(float val) {
    _gemCount += Core::Instance().PlayerStatsManager().CollectedXp().Value() * val;
    CheckUpdateStep();
    Core::Instance().CoreUI()->OnGemCountUpdated(_gemCount, _stepNumber);
}

void GemManager::CheckUpdateStep() {
    const auto need = static_cast<float>(GetGemCountByStep(_stepNumber));
    if (_gemCount < need) return;
    // The surplus is carried over: 12 in a bar of 10 leaves 2.
    _gemCount -= need;
    ++_stepNumber;
    Core::Instance().SkillManager().OnGemsCollected();
}

int GemManager::GetGemCountByStep(int stepNumber) const {
    const CoreConstants& constants = Core::Instance().Constants();
    if (stepNumber < 0) return 0;
    if (stepNumber == 0) return constants.GemStep1;

    // Each bar is one delta longer than the last, and the delta itself grows at steps 4, 7, 10 and so on.
    int length = 0;
    // With a delta of 10 and an increase of 5, steps 1 to 3 give 10, 20 and 30, and step 4 gives
    // 45.
    for (int step = 1; step <= stepNumber; ++step) {
        length += constants.GemStepDelta + (step - 1) / 3 * constants.GemStepIncreaseDeltaEach3;
    }
    return length;
}

}  // namespace core
