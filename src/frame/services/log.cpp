/*
 * Filters messages by level, tag and text, then writes them to the engine's log and, if allowed,
 * to a file. Info, Warning and Error lead to Write, while Format tests level and tag first to
 * spare the formatting of dropped messages. The main thread refreshes the settings on the way, and
 * all threads read the one active copy under outputLock. LogRun ties that copy to a run of the
 * game.
 */
#include "frame/services/log.h"

#include <fmt/chrono.h>

#include <algorithm>
#include <fstream>
#include <mutex>
#include <thread>

#include "engine/assets/load_asset.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/services.h"
#include "engine/platform/platform.h"
#include "frame/configs/constants.h"
#include "frame/services/log_settings.h"
#include "frame/utils/text_parsing.h"

namespace utils {

namespace {

// Captured when this global is initialised, which therefore has to happen on the main thread.
const std::thread::id mainThread = std::this_thread::get_id();

// Shared with worker threads, which must not touch the world's services.
std::recursive_mutex outputLock;
LogSettings activeSettings;  // prints nothing until settings are applied
bool fileStarted = false;

/// What the logger keeps for one run of the game. Main thread only.
struct LogRun {
    // The globals outlive the run, so without this reset the next one would start with old
    // settings and no file header.
    ~LogRun() {
        const std::scoped_lock lock(outputLock);
        activeSettings = {};
        fileStarted = false;
    }

    std::shared_ptr<LogSettingsConfig> Config;
    bool Configured = false;
};

void RefreshSettings() {
    // Worker threads go on with the settings applied last.
    if (std::this_thread::get_id() != mainThread) return;
    const LogRun& run = engine::Service<LogRun>();
    // The first message loads the settings, and a changed asset loads them again. Config may be
    // null when the settings came through UpdateSettings.
    if (!run.Configured || (run.Config && run.Config->IsChanged)) Log::ApplySettings();
}

/// Whether the level and the tag get through the settings.
bool IsFiltered(LogType type, LogTag tag) {
    return std::ranges::count(activeSettings.LogType, type) > 0 && std::ranges::count(activeSettings.LogTag, tag) > 0;
}

bool IsContained(std::string_view message, const LogFilter* filter) {
    // The caller's filter and the one in the settings must both pass; a null caller's filter lets
    // everything through.
    return !message.empty() && (!filter || filter->Passes(message)) && activeSettings.LogFilter.Passes(message);
}

std::string GetFullMessage(std::string_view message, LogType type, LogTag tag) {
    return fmt::format("[{} ({})] {}", engine::EnumName(type), engine::EnumName(tag), message);
}

engine::Severity SeverityOf(LogType type) {
    if (type == LogType::Error) return engine::Severity::Error;
    return type == LogType::Warning ? engine::Severity::Warning : engine::Severity::Info;
}

// A line that cannot be written is lost: there is nowhere left to complain, and the console has had it.
void WriteLogToFile(std::string_view line, engine::Severity severity) {
    const std::filesystem::path path = engine::Platform::DataPath() / Log::LOG_FILE_NAME;
    // exchange returns the old value, so this is true just once per run.
    const bool isFirst = !std::exchange(fileStarted, true);
    // Only the first line may truncate; later ones append, or each would erase those before it.
    std::ofstream file(path, isFirst && activeSettings.LogToFile.MustRewriteFile ? std::ios::trunc : std::ios::app);
    if (isFirst) {
        // Goes to the engine directly, as Log would lead back into this function.
        engine::WriteLog(severity, "------ Log is now also written to the file=" + path.string() + " ------");
        file << fmt::format("\n\n\n\n*** Log STARTED {:%m/%d/%Y %H:%M:%S} ***\n",
                            fmt::localtime(std::time_t{engine::Clock::UtcSeconds()}));
    }
    file << "\n\n------------\n" << line;
}

void Write(LogType type, LogTag tag, std::string_view message, const LogFilter* filter) {
    RefreshSettings();
    const std::scoped_lock lock(outputLock);
    // Tested under the lock, because another thread may be replacing the settings.
    if (!IsFiltered(type, tag) || !IsContained(message, filter)) return;
    const std::string line = GetFullMessage(message, type, tag);
    engine::WriteLog(SeverityOf(type), line);
    if (activeSettings.LogToFile.Allowed && engine::Platform::Exists()) WriteLogToFile(line, SeverityOf(type));
}

}  // namespace

void Log::Info(std::string_view message, LogTag tag, const LogFilter* filter) {
    Write(LogType::Info, tag, message, filter);
}

void Log::Warning(std::string_view message, LogTag tag, const LogFilter* filter) {
    Write(LogType::Warning, tag, message, filter);
}

void Log::Error(std::string_view message, LogTag tag, const LogFilter* filter) {
    Write(LogType::Error, tag, message, filter);
}

void Log::Error(const std::exception& exception, LogTag tag, const LogFilter* filter) {
    // typeid of the reference gives the thrown object's own class, not std::exception.
    Error(fmt::format("{}: {}", engine::CppNameOf(typeid(exception)), exception.what()), tag, filter);
}

void Log::ApplySettings() {
    LogRun& run = engine::Service<LogRun>();
    // Set before loading, so that a message logged during the load does not start another one.
    run.Configured = true;
    run.Config = engine::LoadAsset<LogSettingsConfig>(configs::Constants::LogSettingsConfigPath);
    run.Config->ApplySettings();
}

void Log::UpdateSettings(LogSettings settings) {
    // Keeps the next message from loading the asset over these settings.
    engine::Service<LogRun>().Configured = true;
    LogFilter& filter = settings.LogFilter;
    // Surrounding blanks would otherwise count as part of the text to look for.
    filter = {std::string(Trim(filter.IncludeMessageContains)), std::string(Trim(filter.ExcludeMessageContains))};
    // Held just for the swap, so that other threads see either the old settings or the new ones.
    const std::scoped_lock lock(outputLock);
    activeSettings = std::move(settings);
}

void Log::Format(LogType type, LogTag tag, fmt::string_view format, fmt::format_args args) {
    RefreshSettings();
    const std::scoped_lock lock(outputLock);
    // Write takes the lock again, which the recursive mutex permits. The text filter is applied
    // there, since it needs the finished message.
    if (IsFiltered(type, tag)) Write(type, tag, fmt::vformat(format, args), nullptr);
}

void GameLogger::LogError(std::string_view message) {
    // Written straight to the engine, past the settings, the filters and the file.
    engine::WriteLog(engine::Severity::Error, message);
}

void GameLogger::LogWarning(std::string_view message) {
    engine::WriteLog(engine::Severity::Warning, message);
}

void GameLogger::Log(std::string_view) {
    throw std::logic_error("GameLogger::Log is not implemented");
}

}  // namespace utils
