/*
 * Looks up the actor's character and heals it once, and fails if there is no such character.
 */
#include "characters/base/character_controller_base.h"
#include "engine/core/register.h"
#include "scenarios/nodes/level/actor_node.h"

namespace level_scenarios {

/// Gives an actor health back.
class Heal final : public ActorNode {
    Task<bool> ExecuteInternal(Context context) override {
        // An amount of zero or less succeeds without looking for the actor.
        if (_heal <= 0.f) return Done();
        const auto character = FindOnActor<core::CharacterControllerBase>(context);
        if (character) character->Heal(_heal);
        return Done(static_cast<bool>(character));
    }

    float _heal = 0.f;
    ENGINE_FIELDS(Heal, ActorNode, _heal)
};

ENGINE_REGISTER(Heal, "LevelScenarios.Nodes.Level.Heal")

}  // namespace level_scenarios
