#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace engine {

/// What an installation may configure: addresses and account ids of outside services. The shipped file names every
/// key; a second file may override any of them.
class Settings final {
public:
    /// `overrides` may be empty. Throws, naming the file, when one is missing, malformed or has an unknown key.
    Settings(const std::filesystem::path& defaults, const std::filesystem::path& overrides);

    /// Both throw for a key that the shipped file lacks.
    const std::string& Get(std::string_view key) const;
    void Set(std::string_view key, std::string value);

private:
    std::map<std::string, std::string, std::less<>> _values;
};

}  // namespace engine
