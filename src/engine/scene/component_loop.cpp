/*
 * Keeps one list of components for each per-frame hook and calls them in the order of joining. A
 * list may change while it is being run, so removal blanks an entry and Run closes the gaps before
 * its next pass.
 */
#include "engine/scene/component_loop.h"

#include "engine/core/log.h"
#include "engine/scene/component.h"

namespace engine {

void ComponentLoop::Add(Component& component) {
    if (!component._started) _newcomers.emplace_back(component);
    for (std::size_t hook = 0; hook < _lists.size(); ++hook) {
        if (!component._overrides[hook]) continue;
        component._loopPlaces[hook] = static_cast<std::uint32_t>(_lists[hook].size());
        _lists[hook].push_back(&component);
    }
}

void ComponentLoop::Remove(Component& component) {
    for (std::size_t hook = 0; hook < _lists.size(); ++hook) {
        if (component._overrides[hook]) _lists[hook][component._loopPlaces[hook]] = nullptr;
    }
}

void ComponentLoop::Run(Hook hook) {
    static constexpr std::array Methods{&Component::OnFixedUpdate, &Component::OnUpdate, &Component::OnLateUpdate};
    const auto index = static_cast<std::size_t>(hook);
    std::vector<Component*>& list = _lists[index];

    StartNewcomers();
    if (std::erase(list, nullptr) > 0) {
        // Closing gaps shifts the entries, and Remove would blank the wrong one if places were not
        // renumbered.
        for (std::uint32_t place = 0; Component * component : list) component->_loopPlaces[index] = place++;
    }
    // The count is fixed beforehand and entries are reached by index, as a hook may append and so
    // reallocate the list.
    for (std::size_t i = 0, count = list.size(); i < count; ++i) {
        if (Component* component = list[i]) RunLogged([&] { (component->*Methods[index])(); });
    }
}

void ComponentLoop::StartNewcomers() {
    for (std::size_t i = 0; i < _newcomers.size(); ++i) {  // starting one may enable more
        Component* component = _newcomers[i].Get();
        // One disabled before its start is dropped here; Add queues it again, as `_started` is
        // still false.
        if (component && component->_running && !std::exchange(component->_started, true)) {
            RunLogged([&] { component->OnStarted(); });
        }
    }
    _newcomers.clear();
}

}  // namespace engine
