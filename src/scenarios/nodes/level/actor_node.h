#pragma once

#include "scenarios/nodes/level_scenario_action_node.h"

namespace level_scenarios {

/// A node that acts on one named actor.
class ActorNode : public LevelScenarioActionNode {
protected:
    /// The `T` on the actor's scene object. When there is none, logs why and gives nothing.
    template <class T>
    Ref<T> FindOnActor(const Context& context) const {
        const Ref<SceneObject> node = FindActorNode(context);
        const Ref<T> found = node ? node->Get<T>() : nullptr;
        if (node && !found) LogMissingComponent(typeid(T));
        return found;
    }

private:
    Ref<SceneObject> FindActorNode(const Context& context) const;
    void LogMissingComponent(const std::type_info& type) const;

    std::string _actorId;
    ENGINE_FIELDS(ActorNode, LevelScenarioActionNode, _actorId)
};

}  // namespace level_scenarios
