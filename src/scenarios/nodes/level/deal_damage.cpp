/*
 * Looks up the actor's character and hits it once, and fails if there is no such character.
 */
#include "characters/base/character_controller_base.h"
#include "engine/core/register.h"
#include "scenarios/nodes/level/actor_node.h"

namespace level_scenarios {

/// Hits an actor, through its defence like any other blow.
class DealDamage final : public ActorNode {
    Task<bool> ExecuteInternal(Context context) override {
        // Comes before the lookup, so a node without damage succeeds even if its actor is missing.
        if (_damage <= 0.f) return Done();
        const auto character = FindOnActor<core::CharacterControllerBase>(context);
        if (character) character->Hit(_damage);
        return Done(static_cast<bool>(character));
    }

    float _damage = 0.f;
    ENGINE_FIELDS(DealDamage, ActorNode, _damage)
};

ENGINE_REGISTER(DealDamage, "LevelScenarios.Nodes.Level.DealDamage")

}  // namespace level_scenarios
