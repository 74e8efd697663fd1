#include "frame/fsm/loaders/player_progress_apply_loader.h"

#include "frame/configs/constants.h"
#include "frame/fsm/loaders/player_progress_read_loader.h"
#include "frame/game_session.h"
#include "frame/services/device_helper.h"
#include "progress/commands/startup_commands.h"
#include "progress/player_progress.h"
#include "services/analytics/analytics_manager.h"

namespace fsm {

Task<> PlayerProgressApplyLoader::LoadInternal() {
    using namespace command_processor;
    if (const auto& stored = _ppRead->GetPlayerProgress()) {
        GameSession::OnPlayerProgressLoaded(stored);
    } else {
        GameSession::OnPlayerProgressLoaded(std::make_shared<pp::PlayerProgress>(helpers::DeviceHelper::GetDeviceId()));
        InitialCommand().Execute();
    }
    const pp::IPlayerProgress& progress = GameSession::PlayerProgress();
    MigrateCommand(progress.CurrentClientVersion(), configs::Constants::ClientVersion).TryExecute();
    PlayerProgressValidatorCommand().Execute();
    NewSessionCommand().Execute();

    GameSession::GetManager<managers::AnalyticsManager>().SetUserProperty("user_id", progress.UserId(),
                                                                          analytics::AnalyticsApiTypes::Tovix);
    GameSession::InitializeManagersWithPPDependency();
    co_return;
}

}  // namespace fsm
