#include "frame/services/log_settings.h"

#include <algorithm>
#include <mutex>

#include "engine/core/build_info.h"
#include "engine/core/register.h"

namespace utils {

ENGINE_REGISTER(LogSettingsConfig)

namespace {
// Choosing and handing over the entry is one step for every thread and every copy of the asset.
std::mutex applyLock;
}  // namespace

bool LogFilter::Passes(std::string_view message) const {
    const auto contains = [message](const std::string& text) { return message.find(text) != std::string_view::npos; };
    return contains(IncludeMessageContains) && (ExcludeMessageContains.empty() || !contains(ExcludeMessageContains));
}

void LogSettingsConfig::ApplySettings() {
    const std::scoped_lock lock(applyLock);
    IsChanged = false;
    const LogBuild build = engine::build_info::IsDebug ? LogBuild::Debug : LogBuild::Release;
    const auto entry = std::ranges::find(LogOptions, build, &LogSettings::LogBuild);
    if (entry == LogOptions.end()) {
        throw engine::DataError(fmt::format("Not found log build type settings: {}", engine::EnumName(build)));
    }
    Log::UpdateSettings(*entry);
}

}  // namespace utils
