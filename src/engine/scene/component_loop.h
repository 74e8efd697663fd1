#pragma once

#include <array>
#include <vector>

#include "engine/core/object.h"

namespace engine {

class Component;

/// The running components that have a per-frame hook, in the order in which they were enabled.
class ComponentLoop {
public:
    enum class Hook { FixedUpdate, Update, LateUpdate };

    void Add(Component& component);
    void Remove(Component& component);
    /// Starts whoever is new, then calls the hook. Components enabled meanwhile wait for the next call.
    void Run(Hook hook);

private:
    void StartNewcomers();

    std::array<std::vector<Component*>, 3> _lists;  // removal leaves a hole until the next run
    std::vector<Ref<Component>> _newcomers;
};

}  // namespace engine
