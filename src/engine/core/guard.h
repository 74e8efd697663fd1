#pragma once

#include <functional>
#include <utility>

#include "engine/core/log.h"

namespace engine {

/// Lowers what a flow has raised (a blocker, a pause, a lock) when it is dropped, however the flow ends. It may be
/// dropped after the thing it guards is gone, so its action captures a `Ref` and tests it.
class [[nodiscard]] Guard {
public:
    Guard() = default;
    explicit Guard(std::function<void()> release) : _release(std::move(release)) {}
    Guard(Guard&& other) noexcept : _release(std::exchange(other._release, nullptr)) {}
    Guard& operator=(Guard other) noexcept {
        std::swap(_release, other._release);
        return *this;
    }
    ~Guard() { Release(); }

    void Release() noexcept {
        if (const auto release = std::exchange(_release, nullptr)) RunLogged(release);
    }
    /// Lets go without running the action.
    void Dismiss() { _release = nullptr; }
    explicit operator bool() const { return static_cast<bool>(_release); }

private:
    std::function<void()> _release;
};

}  // namespace engine
