#pragma once

#include <cstdint>

namespace engine {

/// The stretch of the game that a task belongs to: a level, a visit to the lobby, or the whole run.
///
/// A new object joins the active scope (a scene object made under a parent joins the parent's), and its tasks belong
/// there. What must outlive the level it was made in calls `BelongTo(TaskScope::WholeRun())`.
class TaskScope {
public:
    static TaskScope WholeRun() { return {}; }
    static TaskScope Active();
    /// Opens a scope and makes it the active one.
    static TaskScope Open();

    /// Cancels the present waits of the scope's tasks before it returns, and their future waits as they are made.
    void Close() const;
    bool IsOpen() const;
    bool operator==(const TaskScope&) const = default;

private:
    friend class ActiveScopeGuard;
    std::uint32_t _id = 0;
};

/// Makes a scope the active one until the end of the block. Never hold one across a wait.
class ActiveScopeGuard {
public:
    explicit ActiveScopeGuard(TaskScope scope);
    ~ActiveScopeGuard();
    ActiveScopeGuard(const ActiveScopeGuard&) = delete;
    ActiveScopeGuard& operator=(const ActiveScopeGuard&) = delete;

private:
    TaskScope _previous;
};

}  // namespace engine
