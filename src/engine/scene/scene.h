#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/scene/scene_object.h"

namespace engine {

/// The live tree. A scene file is a template like any other; loading it clears out what was there before.
class Scene {
public:
    /// In the order in which they became roots. Do not make or reparent roots while walking this.
    static std::span<SceneObject* const> Roots();
    /// A node by its path from a root ("Canvas/PauseUI"), active or not.
    static Ref<SceneObject> Find(std::string_view path);
    template <class T>
    static Ref<T> FindFirst(Search search = Search::ActiveOnly) {
        const std::vector<Ref<T>> all = FindAll<T>(search);
        return all.empty() ? nullptr : all.front();
    }
    template <class T>
    static std::vector<Ref<T>> FindAll(Search search = Search::ActiveOnly) {
        std::vector<Ref<T>> all;
        for (const SceneObject* root : Roots()) {
            if (!root->IsActiveSelf() && search == Search::ActiveOnly) continue;
            for (const Ref<T>& found : root->GetAllInChildren<T>(search)) all.push_back(found);
        }
        return all;
    }

    /// At the end of the frame, destroys everything that is not persistent and gives the new scene's root. A scene that
    /// fails to load leaves the old one standing.
    static Task<Ref<SceneObject>> Load(std::string key);
    /// The same at once. Only for use between frames.
    static Ref<SceneObject> LoadNow(std::string_view key);

private:
    friend class SceneObject;
    std::vector<SceneObject*> _roots;
};

}  // namespace engine
