#pragma once

#include <fmt/format.h>

#include <exception>
#include <string>
#include <string_view>

namespace utils {

struct LogFilter;
struct LogSettings;

/// The level of a message.
enum class LogType : int { Info = 2, Warning = 4, Error = 8 };

/// The subject of a message.
enum class LogTag : int {
    Default = 1,
    Common = 2,
    Commands = 4,
    Network = 8,
    Editor = 16,
    Quests = 32,
    Analytic = 64,
    AttributionSdk = Analytic,
    AssetCatalogue = 128,
    Input = 256,
    Time = 512,
    Process = 1024,
    Trash = 2048,
    AnalyticsAPI = 4096,
    AnalyticData = 16384,
    AnalyticDataDisabled = 32768,
    UiManager = 65536,
    UiManagerImportant = 131072,
    InternalInputBlocker = 262144,
};

/// The game's logger. The "LogSettingsConfig" asset decides what is printed and whether a copy goes to a file.
/// Safe on any thread. Arguments are only formatted when the level and the tag are switched on.
///
///     Log::Warning("No file: {}", path);
///     Log::Info(LogTag::UiManager, "Show {}", name);
class Log final {
public:
    static constexpr LogTag DEFAULT_LOG_TAG = LogTag::Default;
    static constexpr std::string_view LOG_FILE_NAME = "Logger.log";

    /// These take the message as it stands.
    static void Info(std::string_view message, LogTag tag = DEFAULT_LOG_TAG, const LogFilter* filter = nullptr);
    static void Warning(std::string_view message, LogTag tag = DEFAULT_LOG_TAG, const LogFilter* filter = nullptr);
    static void Error(std::string_view message, LogTag tag = DEFAULT_LOG_TAG, const LogFilter* filter = nullptr);
    static void Error(const std::exception& exception, LogTag tag = DEFAULT_LOG_TAG, const LogFilter* filter = nullptr);

    template <class... Args>
    static void Info(LogTag tag, fmt::format_string<Args...> format, Args&&... args) {
        Format(LogType::Info, tag, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void Warning(LogTag tag, fmt::format_string<Args...> format, Args&&... args) {
        Format(LogType::Warning, tag, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void Error(LogTag tag, fmt::format_string<Args...> format, Args&&... args) {
        Format(LogType::Error, tag, format, fmt::make_format_args(args...));
    }

    /// The format arguments of a call without a tag: at least one, and not a tag themselves.
    template <class... Args>
    static constexpr bool AreValues = sizeof...(Args) > 0 && (!std::is_same_v<std::decay_t<Args>, LogTag> && ...);

    template <class... Args>
        requires AreValues<Args...>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Info(DEFAULT_LOG_TAG, format, std::forward<Args>(args)...);
    }
    template <class... Args>
        requires AreValues<Args...>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Warning(DEFAULT_LOG_TAG, format, std::forward<Args>(args)...);
    }
    template <class... Args>
        requires AreValues<Args...>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Error(DEFAULT_LOG_TAG, format, std::forward<Args>(args)...);
    }

    /// Reads the settings asset and applies the entry of the running build. The first message on the main thread
    /// does this by itself.
    static void ApplySettings();
    static void UpdateSettings(LogSettings settings);

private:
    static void Format(LogType type, LogTag tag, fmt::string_view format, fmt::format_args args);
};

/// Writes straight to the console, past the tags and filters of `Log`.
struct GameLogger final {
    static void LogError(std::string_view message);
    static void LogWarning(std::string_view message);
    /// There is no information level here: this throws.
    [[noreturn]] static void Log(std::string_view message);
};

}  // namespace utils
