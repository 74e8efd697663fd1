/*
 * Finds the ally, takes behaviours off it by class and then gives it copies of new ones. The node
 * fails only if the ally can't be found.
 */
#include "characters/allies/ally_controller.h"
#include "engine/core/register.h"
#include "frame/utils/collection_extensions.h"
#include "scenarios/nodes/level/actor_node.h"

namespace level_scenarios {

/// Changes an ally's conduct. It removes before it adds, so one node can swap a behaviour.
class AllyBehaviours final : public ActorNode {
public:
    enum class Options { Add, Remove };
    ENGINE_NESTED_ENUM(Options, Add, Remove)

private:
    bool HasAdd() const { return utils::ListExtensions::Contains(_options, Options::Add); }
    bool HasRemove() const { return utils::ListExtensions::Contains(_options, Options::Remove); }

    Task<bool> ExecuteInternal(Context context) override {
        const auto ally = FindOnActor<core::AllyController>(context);
        if (!ally) return Done(false);
        for (const auto& entry : _remove) {
            // Asks the object and not its base type, so an entry matches by its actual class.
            // Empty entries are skipped.
            if (const auto* behaviour = entry.get(); behaviour && HasRemove())
                ally->RemoveBehaviour(typeid(*behaviour));
        }
        for (const auto& behaviour : _add) {
            // The ally gets a clone, so the authored behaviour stays with the node for the next
            // run.
            if (behaviour && HasAdd()) ally->AddBehaviour(behaviour->Clone());
        }
        return Done();
    }

    // By default only adding is on, and `_remove` has no effect until Remove is listed too.
    std::vector<Options> _options{Options::Add};
    core::AllyBehaviourList _add;
    core::AllyBehaviourList _remove;  // only their classes count

    ENGINE_FIELDS(AllyBehaviours, ActorNode, _options, _add, _remove)
};

ENGINE_REGISTER(AllyBehaviours, "LevelScenarios.Nodes.Level.AllyBehaviours")

}  // namespace level_scenarios
