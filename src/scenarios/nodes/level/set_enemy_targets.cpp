/*
 * Resolves actor ids to scene objects and gives the enemy target manager the whole list at once,
 * with the distance limit.
 */
#include "battle/core.h"
#include "battle/managers/enemy_target_manager.h"
#include "engine/core/register.h"
#include "scenarios/nodes/level_scenario_action_node.h"

namespace level_scenarios {

/// Names the actors that enemies may go for instead of the hero.
class SetEnemyTargets final : public LevelScenarioActionNode {
    Task<bool> ExecuteInternal(Context context) override {
        std::vector<Ref<SceneObject>> targets;
        for (const std::string& id : _actors) {
            // An id with no actor, or whose actor is not a component, is skipped without a log.
            // The list may therefore end up empty, and is still passed on.
            if (const auto actor = context.GetActor(id).As<Component>()) targets.emplace_back(actor->Node());
        }
        core::Core::Instance().EnemyTargetManager().SetTargets(_maxDistanceToPlayer, targets);
        return Done();
    }

    float _maxDistanceToPlayer = 20.f;
    std::vector<std::string> _actors;
    ENGINE_FIELDS(SetEnemyTargets, LevelScenarioActionNode, _maxDistanceToPlayer, _actors)
};

ENGINE_REGISTER(SetEnemyTargets, "LevelScenarios.Nodes.Level.SetEnemyTargets")

}  // namespace level_scenarios
