#pragma once

#include <string>

namespace ui {

/// Notes what the player last did, for the crash reporter and in the preferences, so that a crash can be traced.
struct Breadcrumbs final {
    static void PopupOpened(const std::string& name);
    static void PopupClosed(const std::string& name);
    static void ButtonPressed(const std::string& name);
};

}  // namespace ui
