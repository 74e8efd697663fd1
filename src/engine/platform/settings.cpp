/*
 * Loads the settings from a file of defaults and then lets an optional second file replace values.
 * The defaults create the keys; the overrides go through Set(), which accepts only existing ones,
 * so a misspelt key is an error rather than a new entry.
 */
#include "engine/platform/settings.h"

#include "engine/core/errors.h"
#include "engine/core/json.h"
#include "engine/platform/files.h"

namespace engine {
namespace {

template <class Visit>
void ForEachSetting(const std::filesystem::path& file, Visit visit) {
    try {
        const auto text = ReadFile(file);
        if (!text) throw DataError("there is no such file");
        const Json settings = Json::Parse(*text);
        for (const auto& [key, value] : settings.AsObject()) {
            if (!value.IsString()) throw DataError("\"" + key + "\" must be a text");
            // Called inside the try block, so an unknown key reported by Set() also gets the name
            // of the file in its message.
            visit(key, value.AsString());
        }
    } catch (const DataError& error) {
        throw DataError("Settings file " + file.string() + ": " + error.what());
    }
}

// A template, so that the const Get() and the changing Set() share one search and each gets a
// reference of its own constness.
template <class Map>
auto& Lookup(Map& values, std::string_view key) {
    const auto found = values.find(key);
    if (found == values.end()) throw DataError("unknown setting \"" + std::string(key) + "\"");
    return found->second;
}

}  // namespace

Settings::Settings(const std::filesystem::path& defaults, const std::filesystem::path& overrides) {
    ForEachSetting(defaults, [this](const std::string& key, const std::string& value) { _values[key] = value; });
    if (overrides.empty()) return;
    ForEachSetting(overrides, [this](const std::string& key, const std::string& value) { Set(key, value); });
}

const std::string& Settings::Get(std::string_view key) const {
    return Lookup(_values, key);
}

void Settings::Set(std::string_view key, std::string value) {
    Lookup(_values, key) = std::move(value);
}

}  // namespace engine
