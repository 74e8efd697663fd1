/*
 * Registers the kinds of action a boss's cycle can hold and decides which of them may be performed
 * now. A random action filters its variants through their own conditions, then draws one.
 */
#include "characters/boss/enemy_cycle_action_base.h"

#include "characters/boss/enemy_cycle_condition_base.h"
#include "characters/boss/minion_spawner.h"
#include "engine/core/global_random.h"
#include "engine/core/register.h"

namespace core {

ENGINE_REGISTER(EnemyCycleActionBase)
ENGINE_REGISTER(IdleCycleAction)
ENGINE_REGISTER(WanderCycleAction)
ENGINE_REGISTER(WalkToPlayerCycleAction)
ENGINE_REGISTER(ShootCycleAction)
ENGINE_REGISTER(DragCycleAction)
ENGINE_REGISTER(JumpCycleAction)
ENGINE_REGISTER(MinionsCycleAction)
ENGINE_REGISTER(RandomCycleAction)
ENGINE_REGISTER(DragShootCycleAction)

bool EnemyCycleActionBase::CheckConditions(EnemyControllerBase& root) const {
    // An action without conditions passes, and a null entry in the list counts as met, so only a
    // condition that is present and fails holds the action back.
    return std::ranges::all_of(_conditions,
                               [&](const auto& condition) { return !condition || condition->Check(root); });
}

CycleAction RandomCycleAction::Get(EnemyControllerBase& root) const {
    ActionCycle candidates;
    for (const CycleAction& variant : _variants) {
        if (variant->CheckConditions(root)) candidates.push_back(variant);
    }
    if (candidates.empty()) return nullptr;
    return candidates[static_cast<std::size_t>(engine::GlobalRandom::Range(0, static_cast<int>(candidates.size())))];
}

}  // namespace core
