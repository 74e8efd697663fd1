/*
 * Sends log lines to the newest registered sink, or to stderr when none is registered. One console
 * object holds the lock, the filter and the stack of sinks, and whatever touches the filter or the
 * sinks holds that lock.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <mutex>
#include <vector>

#include "engine/core/errors.h"

namespace engine {
namespace {

struct Console {
    // Recursive because a sink runs with the lock held: one that logs again on the same thread
    // would otherwise block on itself.
    std::recursive_mutex Lock;
    Severity Lowest = Severity::Info;
    std::vector<const LogRedirection::Sink*> Sinks;
};

Console& TheConsole() {
    static Console console;
    return console;
}

}  // namespace

void WriteLog(Severity severity, std::string_view message) {
    Console& console = TheConsole();
    const std::scoped_lock lock(console.Lock);
    if (severity < console.Lowest) return;
    if (!console.Sinks.empty()) return (*console.Sinks.back())(severity, message);
    std::fwrite(message.data(), 1, message.size(), stderr);
    std::fputc('\n', stderr);
}

void SetLogFilter(Severity lowest) {
    const std::scoped_lock lock(TheConsole().Lock);
    TheConsole().Lowest = lowest;
}

void LogFailure(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const Cancelled&) {
        return;
    } catch (const std::exception& error) {
        LogError("Exception: {}", error.what());
    } catch (...) {
        LogError("Exception of an unknown type");
    }
}

LogRedirection::LogRedirection(Sink sink) : _sink(std::move(sink)) {
    const std::scoped_lock lock(TheConsole().Lock);
    TheConsole().Sinks.push_back(&_sink);
}

LogRedirection::~LogRedirection() {
    const std::scoped_lock lock(TheConsole().Lock);
    // Erased by address, so redirections may end in any order.
    std::erase(TheConsole().Sinks, &_sink);
}

}  // namespace engine
