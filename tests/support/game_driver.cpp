/*
 * Drives the whole game from its start scene to a lobby that tests can use, and shapes the
 * player's progress by running the game's own commands. Waiting goes through Expect(), which runs
 * frames until a condition holds and throws a described failure otherwise. Progress is changed
 * only once the lobby is entered, because the commands act on the running game.
 */
#include "support/game_driver.h"

#include "engine/platform/preferences.h"
#include "engine/scene/scene.h"
#include "frame/fsm/lobby_state.h"
#include "frame/queue/lobby_action_queue_manager.h"
#include "progress/base_command.h"
#include "progress/commands/settings_commands.h"
#include "progress/daily_bonus/daily_bonus_command.h"
#include "progress/player_progress.h"
#include "ui/ui_base.h"

namespace support {

namespace {

class GrantItemCommand final : public command_processor::BaseCommand {
public:
    GrantItemCommand(configs::ItemId item, int count) : _item(item), _count(count) {}

private:
    void ExecuteInternal() const override { PlayerProgress().ItemsState.SetAmount(_item, _count, {}); }

    configs::ItemId _item;
    int _count;
};

}  // namespace

void GameDriver::Launch() {
    engine::Scene::LoadNow("StartScene");
}

void GameDriver::Boot() {
    // Consent has to be stored before the start scene loads, or the game would stop at its consent
    // screen instead of reaching the lobby.
    engine::Platform::Preferences().SetInt("gdpr_accepted", 1);
    Launch();
    AwaitLobby();
}

void GameDriver::BootUntutored() {
    Boot();
    // No frame runs between the lobby being entered and these commands, so the next frame already
    // finds the tutorials done and the bonus taken.
    SkipTutorials();
    command_processor::DailyBonusCommand().TryExecute();
    Expect("the lobby's queue", [] { return !GameSession::GetManager<managers::LobbyActionQueueManager>().IsBusy(); });
}

void GameDriver::Reboot() {
    Restart();
    Boot();
}

void GameDriver::AwaitLobby() {
    Expect("the lobby", IsIn<fsm::LobbyState>);
}

void GameDriver::SkipTutorials(std::initializer_list<const char*> ids) {
    for (const char* id : ids) command_processor::CompleteTutorCommand(id).TryExecute();
}

void GameDriver::GrantItem(configs::ItemId item, int count) {
    GrantItemCommand(item, count).Execute();
}

void GameDriver::Expect(std::string_view what, const std::function<bool()>& condition, double timeoutSeconds) {
    // The condition is tested before the first frame, so a wait for something already true costs
    // no frame.
    if (RunUntil(condition, timeoutSeconds)) return;
    std::vector<std::string> screens;
    for (const auto& screen : engine::Scene::FindAll<ui::UiBase>()) screens.push_back(screen->Node().Name());
    throw std::runtime_error(fmt::format("Waited in vain for {}. Screens: {}. Errors: {}", what,
                                         fmt::join(screens, ", "), fmt::join(Errors(), "\n")));
}

}  // namespace support
