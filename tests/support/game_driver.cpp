#include "support/game_driver.h"

#include "engine/platform/preferences.h"
#include "engine/scene/scene.h"
#include "frame/fsm/lobby_state.h"

namespace support {

void GameDriver::Launch() {
    engine::Scene::LoadNow("StartScene");
}

void GameDriver::Boot() {
    engine::Platform::Preferences().SetInt("gdpr_accepted", 1);
    Launch();
    AwaitLobby();
}

void GameDriver::Reboot() {
    Restart();
    Boot();
}

void GameDriver::AwaitLobby() {
    Expect("the lobby", IsIn<fsm::LobbyState>);
}

void GameDriver::Expect(std::string_view what, const std::function<bool()>& condition, double timeoutSeconds) {
    if (RunUntil(condition, timeoutSeconds)) return;
    throw std::runtime_error(fmt::format("Waited in vain for {}. Errors: {}", what, fmt::join(Errors(), "\n")));
}

}  // namespace support
