#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace engine {

/// Small values kept between runs, apart from the player's progress. A file that cannot be read or written is logged
/// and never stops the game.
class Preferences final {
public:
    using Values = std::map<std::string, std::string, std::less<>>;

    /// The values of a file's text. A number is kept as its digits; any other entry that is no text is logged and
    /// left out. Throws `DataError` for text that is no object.
    static Values Parse(std::string_view text);

    explicit Preferences(std::filesystem::path file);
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;
    /// Saves what is still unsaved.
    ~Preferences();

    bool Has(std::string_view key) const;
    std::string GetText(std::string_view key, std::string_view fallback = {}) const;
    int GetInt(std::string_view key, int fallback = 0) const;

    void SetText(std::string_view key, std::string_view value);
    void SetInt(std::string_view key, int value);
    void Remove(std::string_view key);

    /// Writes the file if anything has changed.
    void Save();

private:
    std::filesystem::path _file;
    Values _values;
    bool _changed = false;
};

}  // namespace engine
