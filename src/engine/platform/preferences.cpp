/*
 * Holds the preferences in memory as text and writes them back as one JSON object. The constructor
 * loads the file through Parse(), the setters mark a change only when a value really differs, and
 * Save() writes only after such a change. Integers are stored as their digits and read back from
 * them.
 */
#include "engine/platform/preferences.h"

#include <charconv>

#include "engine/core/errors.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/platform/files.h"

namespace engine {

Preferences::Values Preferences::Parse(std::string_view text) {
    const Json stored = Json::Parse(text);
    Values values;
    for (const auto& [key, value] : stored.AsObject()) {
        if (value.IsString()) {
            values[key] = value.AsString();
        } else if (value.IsNumber()) {
            values[key] = value.Dump();
        } else {
            LogError("Cannot read the preference \"{}\": {} is no text", key, value.Dump());
        }
    }
    return values;
}

Preferences::Preferences(std::filesystem::path file) : _file(std::move(file)) {
    try {
        // A missing file counts as an empty object. If parsing throws, the values stay empty and
        // unchanged, so the unreadable file is left on disk until something is set and saved.
        _values = Parse(ReadFile(_file).value_or("{}"));
    } catch (const std::exception& error) {
        LogError("Cannot read the preferences in {}: {}", _file.string(), error.what());
    }
}

Preferences::~Preferences() {
    Save();
}

bool Preferences::Has(std::string_view key) const {
    return _values.contains(key);
}

std::string Preferences::GetText(std::string_view key, std::string_view fallback) const {
    const auto found = _values.find(key);
    return found == _values.end() ? std::string(fallback) : found->second;
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    const std::string text = GetText(key);
    int value = fallback;
    // Leaves `value` at the fallback when the text is empty, does not start with a number or
    // overflows an int. Trailing characters are ignored: "12px" gives 12.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

void Preferences::SetText(std::string_view key, std::string_view value) {
    // Has() is needed because GetText() gives an empty text for a missing key, and storing an
    // empty text under a new key is a change.
    if (Has(key) && GetText(key) == value) return;
    _values[std::string(key)] = value;
    _changed = true;
}

void Preferences::SetInt(std::string_view key, int value) {
    SetText(key, std::to_string(value));
}

void Preferences::Remove(std::string_view key) {
    _changed |= _values.erase(std::string(key)) > 0;
}

void Preferences::Save() {
    if (!_changed) return;
    RunLogged([this] {
        WriteFileAtomically(_file, Json(Json::Members(_values.begin(), _values.end())).Dump(true));
        // Reached only when the write did not throw, so after a failure the next Save() tries
        // again.
        _changed = false;
    });
}

}  // namespace engine
