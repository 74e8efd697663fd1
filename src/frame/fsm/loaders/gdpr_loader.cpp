/*
 * Shows the consent window unless an earlier acceptance is stored, and does not complete until the
 * player accepts.
 */
#include "frame/fsm/loaders/gdpr_loader.h"

#include "engine/platform/platform.h"
#include "engine/platform/preferences.h"
#include "frame/game_session.h"
#include "ui/ui_manager.h"
#include "ui/windows/gdpr_ui.h"

namespace fsm {

Task<> GDPRLoader::LoadInternal() {
    constexpr std::string_view AcceptedKey = "gdpr_accepted";
    engine::Preferences& preferences = engine::Platform::Preferences();
    if (preferences.Has(AcceptedKey)) co_return;

    co_await GameSession::UiManager().GetOrCreateUiAsync<ui::GDPRUI>(
        ui::GDPRModelUI(Callback<>(this, [this] { _accepted = true; })));
    co_await engine::WaitUntil([this] { return _accepted; });
    // Written only after the wait: a player who quits with the window open leaves no key and is
    // asked again.
    preferences.SetInt(AcceptedKey, 1);
    preferences.Save();
}

}  // namespace fsm
