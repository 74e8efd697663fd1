/*
 * Collects facts about a Linux machine from uname, sysconf, system files and the locale variables.
 * A missing model, processor or language gets a fallback, while an id file that cannot be read or
 * written throws.
 */
#include "engine/platform/device_info.h"

#include <fmt/format.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <random>

#include "engine/platform/files.h"

namespace engine {
namespace {

constexpr size_t IdLength = 16;

std::string LoadOrCreateId(const std::filesystem::path& file) {
    const auto stored = ReadFile(file);
    // Anything but 16 lowercase hex digits, such as a file cut short, is replaced by a new id.
    if (stored && stored->size() == IdLength && stored->find_first_not_of("0123456789abcdef") == std::string::npos) {
        return *stored;
    }
    std::random_device entropy;
    // Padding keeps the length fixed: 0x2a becomes 0000002a.
    std::string id = fmt::format("{:08x}{:08x}", entropy(), entropy());
    WriteFileAtomically(file, id);
    return id;
}

std::string ReadModel() {
    std::string model;
    std::getline(std::ifstream("/sys/devices/virtual/dmi/id/product_name"), model);
    return model.empty() ? "PC" : model;
}

std::string ReadProcessor(const char* fallback) {
    std::ifstream cpuInfo("/proc/cpuinfo");
    for (std::string line; std::getline(cpuInfo, line);) {
        const size_t colon = line.find(": ");
        // The first processor listed speaks for all; without such a line the machine name from
        // uname is used.
        if (line.starts_with("model name") && colon != std::string::npos) return line.substr(colon + 2);
    }
    return fallback;
}

std::string ReadLanguage() {
    static constexpr std::pair<std::string_view, const char*> Names[] = {
        {"de", "German"},   {"en", "English"}, {"es", "Spanish"},   {"fr", "French"}, {"it", "Italian"},
        {"ja", "Japanese"}, {"ko", "Korean"},  {"nl", "Dutch"},     {"pl", "Polish"}, {"pt", "Portuguese"},
        {"ru", "Russian"},  {"tr", "Turkish"}, {"uk", "Ukrainian"}, {"zh", "Chinese"}};
    // In order of precedence: the first variable that is set decides, even if its language is not
    // in the table.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value) continue;
        const std::string_view locale = value;
        for (const auto& [code, name] : Names) {
            // The locale pt_BR.UTF-8 is cut to pt and gives Portuguese, while C matches nothing.
            if (locale.substr(0, locale.find_first_of("_.@")) == code) return name;
        }
        break;
    }
    return "Unknown";
}

}  // namespace

DeviceInfo DeviceInfo::Probe(const std::filesystem::path& idFile) {
    utsname system{};
    ::uname(&system);
    DeviceInfo info;
    info.Id = LoadOrCreateId(idFile);
    info.Name = system.nodename;
    info.Model = ReadModel();
    info.OperatingSystem = fmt::format("{} {}", system.sysname, system.release);
    info.Processor = ReadProcessor(system.machine);
    info.Language = ReadLanguage();
    // The product is taken before the shift: 2097152 pages of 4096 bytes give 8192.
    info.SystemMemoryMegabytes = static_cast<int>(::sysconf(_SC_PHYS_PAGES) * ::sysconf(_SC_PAGESIZE) >> 20);
    return info;
}

}  // namespace engine
