/*
 * Draws one quest's row and handles its claim button. `Initialize` fills the row from the quest's
 * state and config; a press runs the claim command, queues the reward popup if that succeeded, and
 * then fills the row again from the current state. `Initialize` has to come first, since `Id` and
 * `Claim` read the config it stores.
 */
#include "progress/quests/quest_slot.h"

#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/canvas/slider.h"
#include "engine/core/register.h"
#include "frame/configs/configs.h"
#include "frame/queue/lobby_action_queue_manager.h"
#include "progress/player_progress.h"
#include "progress/quests/quest_commands.h"
#include "progress/quests/quests_config.h"
#include "ui/widgets/localized_text.h"
#include "ui/widgets/universal_button.h"
#include "ui/windows/purchase_complete_ui.h"

namespace lobby {

using command_processor::ClaimQuestCommand;

ENGINE_REGISTER(QuestSlot)

Task<> ShowQuestRewardActionQueue::DoExecute() {
    return ShowUntilClosed<ui::PurchaseCompleteUI>(std::make_shared<ui::PurchaseCompleteModel>(_rewards));
}

const std::string& QuestSlot::Id() const {
    return _config->ID();
}

void QuestSlot::Initialize(const pp::QuestStateBase& state) {
    _config = GameSession::Configs().QuestsConfig().Get(state.ConfigId());
    const int target = _config->QuestTaskBase().Count();
    _icon->SetSprite(_config->Icon());
    _name->Initialize(_config->Name());
    _progressText->SetText(fmt::format("{}/{}", state.Counter(), target));
    // A target of 0 is divided by as 1, which avoids a division by zero; 3 of 5 gives 0.6.
    _progress->SetValue(static_cast<float>(state.Counter()) / static_cast<float>(std::max(target, 1)));

    _checkMark->SetActive(state.Claimed());
    // `Id()` reads `_config`, so this depends on the assignment at the top. The button shows only
    // if the claim would be accepted now.
    _claimBtn->Node().SetActive(!state.Claimed() && ClaimQuestCommand(Id()).Check());
    _claimBtn->SetCallback({this, &QuestSlot::Claim});
}

// The quests may have been reset since the row was built; then there is nothing to claim and nothing to show.
void QuestSlot::Claim() {
    if (ClaimQuestCommand(Id()).TryExecute()) {
        GameSession::GetManager<managers::LobbyActionQueueManager>().AddAction(
            Make<ShowQuestRewardActionQueue>(_config->Rewards()));
    }
    // Runs after a refused claim too, so that an outdated row catches up with the state.
    if (const auto state = GameSession::PlayerProgress().QuestsState().GetQuest(Id())) Initialize(*state);
}

}  // namespace lobby
