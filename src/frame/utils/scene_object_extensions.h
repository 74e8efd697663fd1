#pragma once

#include <string_view>

#include "engine/scene/scene_object.h"

namespace utils {

/// Operations on a scene object and its whole branch.
struct SceneObjectExtensions final {
    using Node = engine::Ref<engine::SceneObject>;

    static Node KeepAcrossScenes(Node node);
    template <class T>
    static engine::Ref<T> KeepLobbyCoreAcrossScenes(engine::Ref<T> component) {
        component->Node().MakePersistent();
        return component;
    }

    /// These two do nothing for an empty reference.
    static void SetLayerRecursively(const Node& node, engine::Layer layer);
    static void SetSortOrderRecursively(const Node& node, int order);

    /// With `keepPlace` the copy is a sibling of the source, with its local pose; otherwise it is a root.
    static Node Clone(const Node& source, bool keepPlace = false);
    template <std::derived_from<engine::Component> T>
    static engine::Ref<T> Clone(const engine::Ref<T>& source, bool keepPlace = false) {
        return engine::Instantiate(source, keepPlace ? Node(source->Node().Parent()) : Node());
    }
};

struct SceneObjectUtils final {
    /// Follows "Name.Child.Grandchild" from the first active object of that name, at any depth.
    static engine::Ref<engine::SceneObject> Find(std::string_view path);
};

}  // namespace utils
