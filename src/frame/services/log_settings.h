#pragma once

#include <string>
#include <vector>

#include "engine/core/fields.h"
#include "frame/services/log.h"

namespace utils {

ENGINE_ENUM(LogType, Info, Warning, Error)
ENGINE_ENUM(LogTag, Default, Common, Commands, Network, Editor, Quests, Analytic, AttributionSdk, AssetCatalogue, Input,
            Time, Process, Trash, AnalyticsAPI, AnalyticData, AnalyticDataDisabled, UiManager, UiManagerImportant,
            InternalInputBlocker)

enum class LogBuild : int { Debug = 1, Release = 2, Editor = 3 };
ENGINE_ENUM(LogBuild, Debug, Release, Editor)

/// Tests on the text of a message; an empty one is not applied.
struct LogFilter {
    bool Passes(std::string_view message) const;

    std::string IncludeMessageContains;
    std::string ExcludeMessageContains;
    ENGINE_RECORD(LogFilter, IncludeMessageContains, ExcludeMessageContains)
};

struct LogToFileSettings {
    bool Allowed = false;
    /// The file starts afresh with every run.
    bool MustRewriteFile = false;
    ENGINE_RECORD(LogToFileSettings, Allowed, MustRewriteFile)
};

/// What one kind of build logs.
struct LogSettings {
    utils::LogBuild LogBuild = utils::LogBuild::Debug;
    std::vector<utils::LogType> LogType;
    std::vector<utils::LogTag> LogTag;
    utils::LogFilter LogFilter;
    LogToFileSettings LogToFile;
    ENGINE_RECORD(LogSettings, LogBuild, LogType, LogTag, LogFilter, LogToFile)
};

/// The asset "LogSettingsConfig".
struct LogSettingsConfig {
    /// Hands the entry of the running build to `Log`; throws when there is none.
    void ApplySettings();

    std::vector<LogSettings> LogOptions;
    /// Set it after an edit, and the next message applies the settings again.
    bool IsChanged = false;
    ENGINE_RECORD(LogSettingsConfig, LogOptions)
};

}  // namespace utils
