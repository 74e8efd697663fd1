/*
 * Resolves the node's actor id to a scene object and logs why when it can't.
 */
#include "scenarios/nodes/level/actor_node.h"

#include "engine/core/register.h"

namespace level_scenarios {

ENGINE_REGISTER(ActorNode)

Ref<SceneObject> ActorNode::FindActorNode(const Context& context) const {
    const Ref<ILevelScenarioActor> actor = context.GetActor(_actorId);
    // An actor need not be a component, and one that isn't has no scene object to give.
    if (const auto component = actor.As<Component>()) return component->Node();
    if (actor) {
        engine::LogError("Actor \"{}\" is not a scene component!", _actorId);
    } else {
        engine::LogError("Can't find actor \"{}\"!", _actorId);
    }
    return nullptr;
}

// FindOnActor calls this only once the scene object is found, so a failed search logs one reason,
// not two.
void ActorNode::LogMissingComponent(const std::type_info& type) const {
    engine::LogError("Actor \"{}\" has no {} component!", _actorId, engine::ShortNameOf(type));
}

}  // namespace level_scenarios
