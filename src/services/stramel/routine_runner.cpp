/*
 * Creates the scene object that hosts shared routines on the first call and returns the same
 * component afterwards.
 */
#include "services/stramel/routine_runner.h"

#include "engine/core/services.h"
#include "engine/scene/scene_object.h"

namespace stramel {

engine::Ref<RoutineRunner> RoutineRunnerHolder::Runner() {
    auto& runner = engine::Service<RoutineRunnerHolder>()._runner;
    if (!runner) {
        const auto node = engine::SceneObject::Create("RoutineRunner");
        // Keeps the node, and the routines on it, when the scene changes.
        node->MakePersistent();
        runner = node->Add<RoutineRunner>();
    }
    return runner;
}

}  // namespace stramel
