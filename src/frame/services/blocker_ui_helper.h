#pragma once

#include <string>

#include "engine/core/callback.h"
#include "engine/tasks/task.h"

namespace helpers {

/// Shows the blocking screen. Overlapping requests are counted, so that nested callers do not close each other's
/// blocker, and it closes by itself after a while, so that a forgotten `Hide` cannot lock the game.
struct BlockerUIHelper final {
    /// Only the first of overlapping requests decides the look.
    static void Show(std::string text, bool showSpinner, bool showBlackVeil, engine::Callback<> clicked);
    static void ShowInvisibleBlocker(engine::Callback<> clicked) { Show({}, false, false, std::move(clicked)); }
    static void ShowOnlyBlackveil() { Show({}, false, true, {}); }
    static void ShowSpinner() { Show({}, true, true, {}); }
    /// The spinner stands in for an empty text.
    static void ShowTextOrSpinner(const std::string& text) { Show(text, text.empty(), true, {}); }

    /// Answers one `Show`, or with `hideRightNow` all of them.
    static void Hide(bool hideRightNow = false);
};

}  // namespace helpers
