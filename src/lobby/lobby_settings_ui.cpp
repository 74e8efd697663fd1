/*
 * Fills the settings popup from the player's saved settings and turns each flip of a switch into a
 * command. The popup keeps no setting itself: BindToggle sets a switch from the saved value once,
 * and afterwards the switch supplies the new value.
 */
#include "lobby/lobby_settings_ui.h"

#include <fmt/format.h>

#include "engine/canvas/label.h"
#include "engine/core/register.h"
#include "engine/platform/clipboard.h"
#include "frame/configs/constants.h"
#include "frame/game_session.h"
#include "progress/commands/settings_commands.h"
#include "progress/player_progress.h"
#include "ui/widgets/universal_button.h"

namespace lobby {

using configs::Constants;

ENGINE_REGISTER(LobbySettingsUI)

namespace {

template <class Command>
void BindToggle(ui::UniversalButton& toggle, bool on) {
    // Set before the handler is added, so that putting the switch in its saved position cannot run
    // the command.
    toggle.SelectToggle(on, false);
    toggle.OnClickEvent.Add([](ui::UniversalButton& flipped) { Command(flipped.Selected()).TryExecute(); });
}

}  // namespace

Task<> LobbySettingsUI::InitializeInternal() {
    for (const auto& button : {_closeBtn, _blackVeil}) button->SetCallback({this, &LobbySettingsUI::TweenOutAndClose});
    // Version 1.4.0 with bundle code 57 reads 1.4.0:57.
    _gameVersionText->SetText(
        fmt::format("{}:{}", Constants::ClientVersion.ToString(), Constants::Instance().BundleVersionCode));

    pp::ISettingsState& settings = GameSession::PlayerProgress().SettingsState();
    BindToggle<command_processor::SetSoundCommand>(*_soundButton, settings.Sound);
    BindToggle<command_processor::SetMusicCommand>(*_musicButton, settings.Music);
    BindToggle<command_processor::SetJoystickCommand>(*_joystickOnButton, settings.Joystick);
    BindToggle<command_processor::SetVibroCommand>(*_vibroOnButton, settings.Vibro);
    _copyUserId->SetCallback([] { engine::Clipboard::SetText(GameSession::PlayerProgress().UserId()); });
    return TweenInAsync();
}

}  // namespace lobby
