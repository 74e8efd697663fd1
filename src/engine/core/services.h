#pragma once

#include <functional>
#include <memory>

namespace engine {

namespace detail {
template <class T>
inline T* serviceInstance = nullptr;
void AtServicesEnd(std::function<void()> release);
}  // namespace detail

/// The running world's one `T`, made on first use and destroyed with the world, newest first. State that would
/// otherwise be a static variable lives here, so that one process can run the game many times over.
template <class T>
T& Service() {
    T*& instance = detail::serviceInstance<T>;
    if (!instance) [[unlikely]] {
        instance = new T();
        detail::AtServicesEnd([] {
            delete detail::serviceInstance<T>;
            detail::serviceInstance<T> = nullptr;
        });
    }
    return *instance;
}

/// The service if it has been made; for destructors, which should not bring one back.
template <class T>
T* FindService() {
    return detail::serviceInstance<T>;
}

/// Destroys every service. The world does so as it ends.
void ReleaseServices();

}  // namespace engine
