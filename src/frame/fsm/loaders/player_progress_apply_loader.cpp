/*
 * Installs the progress in the session and runs the start-up commands on it. A stored document is
 * repaired and a new one gets its initial state; migration, validation and the new session follow
 * for both. Managers that depend on the progress are created last, so they start from the finished
 * document.
 */
#include "frame/fsm/loaders/player_progress_apply_loader.h"

#include "engine/core/json.h"
#include "engine/platform/files.h"
#include "frame/configs/constants.h"
#include "frame/fsm/loaders/player_progress_read_loader.h"
#include "frame/game_session.h"
#include "frame/services/device_helper.h"
#include "frame/storage/file_storage_utils.h"
#include "progress/commands/startup_commands.h"
#include "progress/player_progress.h"
#include "services/analytics/analytics_manager.h"

namespace fsm {

namespace {

/// The file is still as it was read: nothing saves before the end of this loader.
void Repair(const pp::PlayerProgress& progress) {
    const engine::Json asRead = progress.ToJson();
    command_processor::RepairProgressCommand().Execute();
    // Comparing the documents before and after tells whether the command changed anything; if not,
    // no copy is made.
    if (progress.ToJson() == asRead) return;
    engine::RunLogged([] {
        const std::filesystem::path path = configs::Constants::GetPlayerProgressPath();
        // The copy is taken from the file and not from `asRead`, so it also keeps whatever parsing
        // did not carry into the object.
        const std::optional<std::string> original = engine::ReadFile(path);
        if (!original) return;
        const std::filesystem::path aside = utils::FileStorageUtils::PathAside(path);
        engine::WriteFileAtomically(aside, *original);
        engine::LogWarning("The stored progress needed repair. It is kept as it was in {}", aside.string());
    });
}

}  // namespace

void StartProgress(std::shared_ptr<pp::PlayerProgress> stored, const std::string& newUserId) {
    using namespace command_processor;
    if (stored) {
        // The session must have the progress before a command runs, since commands get the
        // writable document from there. `stored` is passed as a copy of the pointer and stays
        // valid for the repair.
        GameSession::OnPlayerProgressLoaded(stored);
        Repair(*stored);
    } else {
        GameSession::OnPlayerProgressLoaded(std::make_shared<pp::PlayerProgress>(newUserId));
        InitialCommand().Execute();
    }
    const pp::IPlayerProgress& progress = GameSession::PlayerProgress();
    // The version is read after the branch above, so the migration starts from what the repair or
    // the initial command left.
    MigrateCommand(progress.CurrentClientVersion(), configs::Constants::ClientVersion).TryExecute();
    PlayerProgressValidatorCommand().Execute();
    NewSessionCommand().Execute();
}

Task<> PlayerProgressApplyLoader::LoadInternal() {
    // The device id becomes the user id of a new player only. With stored progress it is ignored,
    // and the id sent to analytics below is the stored one.
    StartProgress(_ppRead->GetPlayerProgress(), helpers::DeviceHelper::GetDeviceId());
    const pp::IPlayerProgress& progress = GameSession::PlayerProgress();
    GameSession::GetManager<managers::AnalyticsManager>().SetUserProperty("user_id", progress.UserId(),
                                                                          analytics::AnalyticsApiTypes::Tovix);
    GameSession::InitializeManagersWithPPDependency();
    co_return;
}

}  // namespace fsm
