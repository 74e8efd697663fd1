/*
 * Writes each note both to the crash reporter's metadata and to the preferences, under separate
 * keys. Opening and closing popups also save the preferences at once, while a button press only
 * sets its value.
 */
#include "ui/breadcrumbs.h"

#include "engine/platform/crash_reporter.h"
#include "engine/platform/platform.h"
#include "engine/platform/preferences.h"

namespace ui {

using engine::Platform;

namespace {

struct Keys {
    const char* Metadata;
    const char* Preference;
};
constexpr Keys CurrentUi{"current_ui", "env_current_ui"};
constexpr Keys PreviousUi{"prev_ui", "env_prev_ui"};
constexpr Keys LastButton{"last_btn", "env_last_button"};

void Note(Keys keys, const std::string& value) {
    Platform::Services().CrashReporter->SetMetadata(keys.Metadata, value);
    Platform::Preferences().SetText(keys.Preference, value);
}

}  // namespace

void Breadcrumbs::PopupOpened(const std::string& name) {
    Note(CurrentUi, name);
    Platform::Preferences().Save();
}

void Breadcrumbs::PopupClosed(const std::string& name) {
    Note(PreviousUi, name);
    // Cleared only if no other popup has taken the place since: after opening A, then B, closing A
    // leaves B as current and A as previous.
    if (Platform::Preferences().GetText(CurrentUi.Preference) == name) Note(CurrentUi, {});
    Platform::Preferences().Save();
}

void Breadcrumbs::ButtonPressed(const std::string& name) {
    Note(LastButton, name);
}

}  // namespace ui
