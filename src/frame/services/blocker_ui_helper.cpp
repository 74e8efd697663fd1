/*
 * Keeps one blocking screen up while requests are outstanding, with the count and the safety timer
 * shared through a service. The first Show starts the timer and the asynchronous opening, later
 * ones only raise the count, and Hide lowers it until Close resets everything.
 */
#include "frame/services/blocker_ui_helper.h"

#include "engine/core/services.h"
#include "frame/game_session.h"
#include "frame/prelude.h"
#include "frame/services/log.h"
#include "ui/blocking/blocker_ui.h"
#include "ui/ui_manager.h"

namespace helpers {

namespace {

constexpr float SafetySeconds = 30;

struct Blocking {
    int Counter = 0;
    CancellationSource SafetyTimer;
};

void Close() {
    Blocking& blocking = engine::Service<Blocking>();
    // Zeroed here as well, so that a Hide arriving after a forced or timed close does nothing.
    blocking.Counter = 0;
    // Stops the timer of this blocker from closing a later one.
    blocking.SafetyTimer.Cancel();
    if (const auto screen = GameSession::UiManager().FindUi<ui::BlockerUI>()) screen->CloseUI();
}

Task<> CloseWhenForgotten(TaskScope, CancellationToken token) {
    co_await engine::Delay(SafetySeconds, token);
    Close();
}

Task<> Open(TaskScope, std::string text, bool showSpinner, bool showBlackVeil, Callback<> clicked) {
    const auto screen = co_await GameSession::UiManager().GetOrCreateUiAsync<ui::BlockerUI>();
    screen->Initialize(text, showSpinner, showBlackVeil, clicked);
    if (engine::Service<Blocking>().Counter == 0) Close();  // hidden while it was opening
}

}  // namespace

void BlockerUIHelper::Show(std::string text, bool showSpinner, bool showBlackVeil, Callback<> clicked) {
    Blocking& blocking = engine::Service<Blocking>();
    // The old value is tested, so only the step from 0 to 1 opens a screen.
    if (blocking.Counter++ > 0) {
        utils::Log::Warning("Trying to show multiple BlockerUI. Only first configuration will take affect",
                            utils::LogTag::UiManager);
        return;
    }
    CloseWhenForgotten(TaskScope::WholeRun(), blocking.SafetyTimer.Renew()).Forget();
    Open(TaskScope::WholeRun(), std::move(text), showSpinner, showBlackVeil, std::move(clicked)).Forget();
}

void BlockerUIHelper::Hide(bool hideRightNow) {
    int& counter = engine::Service<Blocking>().Counter;
    // After three Shows a plain Hide leaves two, while Hide(true) closes at once. A surplus Hide
    // is ignored.
    if (counter > 0 && (--counter == 0 || hideRightNow)) Close();
}

}  // namespace helpers
