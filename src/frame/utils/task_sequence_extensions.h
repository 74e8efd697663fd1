#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/tasks/waits.h"

namespace utils {

/// Waits over lists of tasks. Whoever awaits them is cancelled by its own scope; the tasks run on.
class TaskSequenceExtensions final {
public:
    template <class T>
    using Tasks = std::vector<engine::Task<T>>;

    static engine::Task<> WhenAll(Tasks<void> tasks) { return engine::WhenAll(std::move(tasks)); }
    static engine::Task<int> WhenAny(Tasks<void> tasks) { return engine::WhenAny(std::move(tasks)); }

    /// The results in the order of the tasks.
    template <class T>
    static engine::Task<std::vector<T>> WhenAll(Tasks<T> tasks) {
        return All(engine::TaskScope::WholeRun(), std::move(tasks));
    }
    /// The index and the result of the first task to end.
    template <class T>
    static engine::Task<std::pair<int, T>> WhenAny(Tasks<T> tasks) {
        return Any(engine::TaskScope::WholeRun(), std::move(tasks));
    }
    /// Awaits the tasks in turn, so the results before a failure stay in the collection.
    template <class T>
    static engine::Task<> WhenAll(Tasks<T> tasks, std::shared_ptr<std::vector<T>> results) {
        return Collect(engine::TaskScope::WholeRun(), std::move(tasks), std::move(results));
    }

    /// Starts and awaits one item's task after the other.
    template <class T, class Start>
    static engine::Task<> ForEach(engine::TaskScope, std::vector<T> items, Start start) {
        for (const T& item : items) co_await start(item);
    }

private:
    template <class T>
    static Tasks<void> WithoutResults(const Tasks<T>& tasks) {
        Tasks<void> plain;
        for (const auto& task : tasks) plain.push_back(engine::WithoutResult(task));
        return plain;
    }

    template <class T>
    static engine::Task<std::vector<T>> All(engine::TaskScope, Tasks<T> tasks) {
        co_await engine::WhenAll(WithoutResults(tasks));
        std::vector<T> results;
        for (const auto& task : tasks) results.push_back(task.Result());
        co_return results;
    }

    template <class T>
    static engine::Task<std::pair<int, T>> Any(engine::TaskScope, Tasks<T> tasks) {
        const int first = co_await engine::WhenAny(WithoutResults(tasks));
        co_return {first, tasks[static_cast<size_t>(first)].Result()};
    }

    template <class T>
    static engine::Task<> Collect(engine::TaskScope, Tasks<T> tasks, std::shared_ptr<std::vector<T>> results) {
        for (const auto& task : tasks) results->push_back(co_await task);
    }
};

}  // namespace utils
