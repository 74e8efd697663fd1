/*
 * Keeps the live roots in a service, looks nodes up from them and swaps one scene for another;
 * Load waits for the end of the frame and then does what LoadNow does.
 */
#include "engine/scene/scene.h"

#include "engine/assets/assets.h"
#include "engine/core/services.h"
#include "engine/tasks/waits.h"

namespace engine {
namespace {

Task<Ref<SceneObject>> LoadAtEndOfFrame(TaskScope, std::string key) {
    co_await EndOfFrame();
    co_return Scene::LoadNow(key);
}

}  // namespace

std::span<SceneObject* const> Scene::Roots() {
    return Service<Scene>()._roots;
}

Ref<SceneObject> Scene::Find(std::string_view path) {
    const std::string_view name = path.substr(0, path.find('/'));
    for (const SceneObject* root : Roots()) {
        if (root->Name() != name) continue;
        // For "Canvas" the min gives 6 and so an empty rest, which finds the root itself.
        if (const auto found = root->Find(path.substr(std::min(name.size() + 1, path.size())))) return found;
    }
    return {};
}

Task<Ref<SceneObject>> Scene::Load(std::string key) {
    return LoadAtEndOfFrame(TaskScope::WholeRun(), std::move(key));
}

Ref<SceneObject> Scene::LoadNow(std::string_view key) {
    const Ref<SceneObject> scene = Assets::Template(key);
    for (SceneObject* root : Roots()) {
        if (!root->IsPersistent()) root->Destroy();
    }
    // The old branches must be gone before Instantiate runs hooks, or those could still find them.
    Object::FlushDestroyed();
    return Instantiate(scene);
}

}  // namespace engine
