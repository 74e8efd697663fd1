#pragma once

#include <fmt/format.h>

#include <exception>
#include <functional>
#include <string_view>

namespace engine {

enum class Severity { Info, Warning, Error };

/// Writes a line to the console log. Safe from any thread.
void WriteLog(Severity severity, std::string_view message);
/// Lines below this severity are dropped.
void SetLogFilter(Severity lowest);
/// Logs a failure as an error. A cancellation is no failure and stays silent.
void LogFailure(const std::exception_ptr& failure);

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(Severity::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(Severity::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(Severity::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Runs `action`; an exception ends only that action and is logged.
template <class Action>
void RunLogged(Action&& action) noexcept {
    try {
        action();
    } catch (...) {
        LogFailure(std::current_exception());
    }
}

/// Takes the place of the console while it lives. The newest redirection wins.
class LogRedirection {
public:
    using Sink = std::function<void(Severity, std::string_view)>;

    explicit LogRedirection(Sink sink);
    ~LogRedirection();
    LogRedirection(const LogRedirection&) = delete;
    LogRedirection& operator=(const LogRedirection&) = delete;

private:
    Sink _sink;
};

}  // namespace engine
