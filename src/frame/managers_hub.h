#pragma once

#include <typeindex>

#include "frame/manager.h"
#include "frame/prelude.h"

namespace managers {

/// The session's managers. Each is found by exactly the type under which it was added, and lasts for the whole run.
class ManagersHub {
public:
    /// Throws when the type is taken.
    template <std::derived_from<IManager> T>
    T& Add(Owned<T> manager) {
        T& added = *manager;
        Add(typeid(T), std::move(manager));
        return added;
    }
    /// Throws when there is none.
    template <class T>
    T& Get() const {
        return static_cast<T&>(Get(typeid(T)));
    }
    template <class T>
    bool Has() const {
        return _managers.contains(typeid(T));
    }

    /// Disposes the managers in the order in which they were added.
    void Dispose();

private:
    void Add(const std::type_info& type, Owned<Object> manager);
    Object& Get(const std::type_info& type) const;

    OrderedMap<std::type_index, Owned<Object>> _managers;
};

}  // namespace managers
