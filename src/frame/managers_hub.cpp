/*
 * Stores the managers as plain objects under their type, and the templates in the header cast them
 * back.
 */
#include "frame/managers_hub.h"

#include "engine/core/type_info.h"

namespace managers {

void ManagersHub::Add(const std::type_info& type, Owned<Object> manager) {
    if (_managers.contains(type)) {
        throw std::logic_error("Type: " + engine::FullNameOf(type) + " already added to managers list!");
    }
    // Ties the manager to the whole run, so that the end of a shorter scope, such as a visit to
    // the lobby, does not end it.
    manager->BelongTo(TaskScope::WholeRun());
    _managers[type] = std::move(manager);
}

Object& ManagersHub::Get(const std::type_info& type) const {
    const Owned<Object>* manager = _managers.TryGet(type);
    if (!manager) throw std::logic_error("Game manager not set: " + engine::FullNameOf(type));
    return **manager;
}

void ManagersHub::Dispose() {
    // Each disposal has its own `RunLogged`, so a failure in one does not keep the rest from
    // theirs. The map is cleared afterwards, so managers can still find each other meanwhile.
    for (const auto& [type, manager] : _managers) engine::RunLogged([&] { manager.As<IManager>()->Dispose(); });
    _managers.clear();
}

}  // namespace managers
