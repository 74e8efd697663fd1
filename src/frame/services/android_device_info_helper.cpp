/*
 * Answers questions about the device from system text files and from the engine's screen and
 * platform data. ReadEntry finds a value by the start of its line and ReadKilobytes turns such a
 * value into bytes. A query that lacks something it needs returns through Unknown, which logs the
 * gap and gives an empty result.
 */
#include "frame/services/android_device_info_helper.h"

#include <fstream>

#include "engine/platform/device_info.h"
#include "engine/platform/platform.h"
#include "engine/platform/screen.h"
#include "frame/services/log.h"
#include "frame/utils/text_parsing.h"

namespace helpers {

namespace {

// The nullopt_t result converts to whichever optional the calling query returns.
std::nullopt_t Unknown(std::string_view what) {
    utils::Log::Error("AndroidDeviceInfoHelper: can't get {}", what);
    return std::nullopt;
}

/// What follows `start` on the first line of the file that begins with it, less any colon or equals sign.
std::optional<std::string> ReadEntry(const char* file, std::string_view start) {
    std::ifstream stream(file);
    for (std::string line; std::getline(stream, line);) {
        if (!line.starts_with(start)) continue;
        // The search begins after the prefix, so "MemTotal:  2048 kB" yields "2048 kB".
        const size_t value = line.find_first_not_of(" \t:=", start.size());
        // A matching line without a value is passed over and the reading goes on.
        if (value != std::string::npos) return line.substr(value);
    }
    // A file that cannot be opened ends here too, since the first getline fails.
    return std::nullopt;
}

std::optional<std::int64_t> ReadKilobytes(const char* file, std::string_view start) {
    const auto count =
        utils::ParseNumber<std::int64_t>(utils::ReplaceAll(ReadEntry(file, start).value_or(""), "kB", ""));
    // 2048 kB becomes 2097152 bytes.
    return count ? std::optional(*count * 1024) : std::nullopt;
}

}  // namespace

std::optional<int> AndroidDeviceInfoHelper::TryGetApiVersion() {
    const auto level = utils::ParseNumber<int>(ReadEntry("/system/build.prop", "ro.build.version.sdk").value_or(""));
    return level ? level : Unknown("the API level");
}

std::optional<AndroidDeviceInfoHelper::RamInfo> AndroidDeviceInfoHelper::TryGetRamInfo() {
    const auto available = ReadKilobytes("/proc/meminfo", "MemAvailable");
    const auto total = ReadKilobytes("/proc/meminfo", "MemTotal");
    if (!available || !total) return Unknown("the memory sizes");
    // The empty prefix matches the first line, which holds just the number. A missing threshold
    // counts as 0 and does not fail the query.
    return RamInfo{*available, *total, ReadKilobytes("/proc/sys/vm/min_free_kbytes", "").value_or(0)};
}

std::optional<AndroidDeviceInfoHelper::DisplayInfo> AndroidDeviceInfoHelper::TryGetDisplayInfo() {
    using engine::Screen;
    constexpr float BaselineDpi = 160;
    if (Screen::Dpi() <= 0) return Unknown("the display density");
    // Density is relative to the baseline, so 480 dpi gives 3.
    return DisplayInfo{Screen::Width(), Screen::Height(), Screen::Dpi() / BaselineDpi, Screen::Dpi()};
}

std::optional<AndroidDeviceInfoHelper::HardwareInfo> AndroidDeviceInfoHelper::TryGetHardwareInfo() {
    if (!engine::Platform::Exists()) return Unknown("the hardware names");
    const engine::DeviceInfo& device = engine::Platform::Device();
    const std::string maker = ReadEntry("/sys/class/dmi/id/sys_vendor", "").value_or("");
    return HardwareInfo{maker,        device.Name, device.OperatingSystem, device.Processor, maker,
                        device.Model, device.Model};
}

std::optional<std::string> AndroidDeviceInfoHelper::GetSocFromCpuInfo() {
    // The keys are tried in this order, the second only when the first has no value.
    for (const char* key : {"Hardware", "model name"}) {
        if (auto name = ReadEntry("/proc/cpuinfo", key)) return name;
    }
    return Unknown("the chipset");
}

}  // namespace helpers
