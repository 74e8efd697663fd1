/*
 * Shows one task of a level: its text, its rewards and a chest that is open once the reward is
 * claimed. `Initialize` reads both statuses once and keeps them for `OnClick`, so it must be
 * called again after progress changes. `Open` only plays the chest's animation and claims nothing.
 */
#include "lobby/map/level_task_view.h"

#include "engine/animation/state_graph.h"
#include "engine/core/register.h"
#include "frame/configs/all_levels_config.h"
#include "frame/configs/configs.h"
#include "frame/game_session.h"
#include "frame/utils/transform_extensions.h"
#include "progress/level_helper.h"
#include "ui/widgets/localized_text.h"
#include "ui/widgets/reward_slot.h"
#include "ui/widgets/tooltip_panel.h"
#include "ui/widgets/universal_button.h"

namespace lobby {

ENGINE_REGISTER(RewardPanel)
ENGINE_REGISTER(LevelTaskView)

void RewardPanel::Initialize(const configs::Rewards& rewards) {
    // Slots from an earlier call go first, or the row would grow with each new level shown.
    // `Reset` spares the template, which the new slots are made from.
    Reset();
    _template->Node().SetActive(false);
    for (const auto& reward : rewards) _template->CreateSlot(*reward);
}

void RewardPanel::Reset() {
    utils::TransformExtensions::DestroyChildren(_template->Node().Parent(), _template->Node());
}

void LevelTaskView::Initialize(int levelId, int taskIndex) {
    _btn->SetCallback({this, &LevelTaskView::OnClick});
    _tooltip->Initialize();
    _levelStatus = helpers::LevelHelper::GetLevelStatus(levelId);
    _taskStatus = helpers::LevelHelper::GetLevelTaskStatus(levelId, taskIndex);
    _chestAnimator->SetBool("opened", _taskStatus == pp::LevelTaskStatus::Claimed);
    _chestAnimator->SetTrigger("resetTrigger");

    const configs::LevelConfig* level = GameSession::Configs().AllLevelsConfig().GetLevelConfig(levelId);
    // The statuses and the chest are set by now, so an id without a config still gets a correct
    // chest, while text and rewards are left untouched.
    if (!level) return;
    const configs::LevelTask& task = level->GetTask(taskIndex);
    _taskText->Initialize(task.Name());
    _rewardPanel->Initialize(task.Rewards());
}

Task<> LevelTaskView::Open() {
    _chestAnimator->SetTrigger("triggerOpen");
    // The graph starts over whenever the tab is shown, and only the flag outlasts that.
    _chestAnimator->SetBool("opened", true);
    // The wait is a fixed half second and does not follow the animation's real length.
    co_await engine::Delay(0.5f);
}

void LevelTaskView::OnClick() {
    if (_levelStatus == pp::LevelStatus::Current && _taskStatus == pp::LevelTaskStatus::NotComplete) {
        _tooltip->ShowTooltip();
    }
}

}  // namespace lobby
