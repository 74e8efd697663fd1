#pragma once

#include "ui/ui_popup_base.h"

namespace engine {
class Label;
}

namespace lobby {

/// The player's four switches, each stored as it is flipped, with the version and the user id for support.
class LobbySettingsUI final : public ui::UIPopupBase {
    Task<> InitializeInternal() override;

    Ref<ui::UniversalButton> _soundButton;
    Ref<ui::UniversalButton> _musicButton;
    Ref<ui::UniversalButton> _joystickOnButton;
    Ref<ui::UniversalButton> _vibroOnButton;
    Ref<engine::Label> _gameVersionText;
    Ref<ui::UniversalButton> _copyUserId;
    ENGINE_FIELDS(LobbySettingsUI, UIPopupBase, _soundButton, _musicButton, _joystickOnButton, _vibroOnButton,
                  _gameVersionText, _copyUserId)
};

}  // namespace lobby
