/*
 * Turns an address into a target for xdg-open, starts it and remembers it. Open sends the address
 * through Resolve, where an empty string means refusal. Open and OpenFolder both end in Show,
 * which records a target once it was launched, or at once when launching is turned off. Launch
 * keeps the process ids so that a later call can collect the finished ones.
 */
#include "engine/platform/url_opener.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>

#include "engine/core/log.h"

namespace engine {
namespace {

constexpr std::string_view OwnPagePrefix = "page://local/";

bool IsWebAddress(std::string_view url) {
    // As unsigned values the bytes of non-ASCII text lie above the space, so just blanks and
    // control characters are refused.
    return (url.starts_with("http://") || url.starts_with("https://")) &&
           std::ranges::none_of(url, [](unsigned char c) { return c <= ' '; });
}

bool IsPageName(std::string_view name) {
    // With no dots or slashes, a name cannot lead out of the pages folder.
    return !name.empty() && std::ranges::all_of(name, [](unsigned char c) { return std::isalnum(c) || c == '-'; });
}

}  // namespace

UrlOpener::UrlOpener(std::filesystem::path pagesFolder, bool launchBrowser)
    : _pagesFolder(std::move(pagesFolder)), _launchBrowser(launchBrowser) {}

bool UrlOpener::Open(std::string_view url) {
    const std::string target = Resolve(url);
    if (target.empty()) {
        LogError("Refused to open '{}': it is neither a web address nor a page of the game", url);
        return false;
    }
    return Show(target);
}

bool UrlOpener::OpenFolder(const std::filesystem::path& folder) {
    if (std::filesystem::is_directory(folder)) return Show(std::filesystem::absolute(folder).string());
    LogError("Refused to open '{}': it is no folder", folder.string());
    return false;
}

bool UrlOpener::Show(const std::string& target) {
    if (_launchBrowser && !Launch(target)) {
        LogError("Cannot open '{}': xdg-open did not start", target);
        return false;
    }
    _opened.push_back(target);
    return true;
}

std::string UrlOpener::Resolve(std::string_view url) const {
    if (IsWebAddress(url)) return std::string(url);
    if (!url.starts_with(OwnPagePrefix)) return {};
    url.remove_prefix(OwnPagePrefix.size());
    if (url.ends_with('/')) url.remove_suffix(1);
    if (!IsPageName(url)) return {};
    const auto page = std::filesystem::absolute(_pagesFolder / url / "index.html");
    return std::filesystem::exists(page) ? page.string() : std::string();
}

bool UrlOpener::Launch(std::string target) {
    // waitpid gives 0 while a launcher still runs; the others are reaped and forgotten, or they
    // would stay behind as zombies.
    std::erase_if(_launchers, [](int process) { return ::waitpid(process, nullptr, WNOHANG) != 0; });
    std::string program = "xdg-open";
    char* const arguments[] = {program.data(), target.data(), nullptr};
    pid_t process = 0;
    if (::posix_spawnp(&process, program.c_str(), nullptr, nullptr, arguments, environ) != 0) return false;
    _launchers.push_back(process);
    return true;
}

}  // namespace engine
