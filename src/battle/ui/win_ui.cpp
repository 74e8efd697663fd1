/*
 * Plays the winning sound, shows the kill count and leaves the rest to the base class's Present.
 * Pressing the veil leaves the level just as the OK button does.
 */
#include "battle/ui/win_ui.h"

#include "battle/core.h"
#include "battle/managers/enemies_manager.h"
#include "engine/canvas/label.h"
#include "engine/core/register.h"
#include "ui/sound/sound_manager.h"
#include "ui/widgets/universal_button.h"

namespace core {

ENGINE_REGISTER(WinUI)

Task<> WinUI::InitializeInternal() {
    sound::SoundManager::Instance().Play(sound::SoundId::LevelWin);
    _blackVeil->SetCallback({this, &WinUI::OnOk});
    _killedCount->SetText(std::to_string(Core::Instance().EnemiesManager().EnemiesKilled()));
    return Present();
}

}  // namespace core
