#pragma once

#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

// The canvas looks at every visible node several times a frame, so these searches allocate nothing.
namespace engine {

/// Calls `action` with each enabled `T` of the node. It must not add or remove components.
template <class T, class Action>
void ForEachEnabled(const SceneObject& node, Action action) {
    for (Component* const component : node.Components()) {
        T* const match = dynamic_cast<T*>(component);
        if (match && component->IsEnabled()) action(*match);
    }
}

template <class T>
T* FindEnabled(const SceneObject& node) {
    T* found = nullptr;
    ForEachEnabled<T>(node, [&](T& match) { found = found ? found : &match; });
    return found;
}

/// The nearest enabled `T` on the node or above it.
template <class T>
T* FindEnabledUpward(const SceneObject* node) {
    for (; node; node = node->Parent()) {
        if (T* const found = FindEnabled<T>(*node)) return found;
    }
    return nullptr;
}

}  // namespace engine
