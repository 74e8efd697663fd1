#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Shows a page in the user's browser. It accepts http and https addresses, and "page://local/<name>/" for the
/// game's own page `<name>/index.html`; nothing else can be started through it.
class UrlOpener final {
public:
    /// With `launchBrowser` false, addresses are only checked and recorded.
    UrlOpener(std::filesystem::path pagesFolder, bool launchBrowser);

    /// Logs an error and returns false when the address is refused or no browser starts.
    bool Open(std::string_view url);
    /// Shows a folder in the file manager; anything but a folder is refused.
    bool OpenFolder(const std::filesystem::path& folder);

    /// What was handed to the browser, oldest first: web addresses as given, own pages as file paths.
    const std::vector<std::string>& Opened() const { return _opened; }

private:
    std::string Resolve(std::string_view url) const;
    bool Show(const std::string& target);
    bool Launch(std::string target);

    std::filesystem::path _pagesFolder;
    bool _launchBrowser;
    std::vector<std::string> _opened;
    std::vector<int> _launchers;
};

}  // namespace engine
