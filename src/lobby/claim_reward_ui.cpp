/*
 * Opens the popup, then pops in the task's rewards one after another, each waiting for the one
 * before.
 */
#include "lobby/claim_reward_ui.h"

#include "engine/core/register.h"
#include "ui/widgets/localized_text.h"
#include "ui/widgets/reward_slot.h"
#include "ui/widgets/universal_button.h"

namespace lobby {

ENGINE_REGISTER(ClaimRewardUI)

Task<> ClaimRewardUI::InitializeInternal() {
    const configs::LevelTask task = Model<UIModelClaimRewardUI>().Task;
    _template->Node().SetActive(false);
    _taskDescription->Initialize(task.Name());
    co_await TweenInAsync();
    for (const auto& reward : task.Rewards()) co_await _template->CreateSlot(*reward)->PopIn();
    // The callback is set last, so the button does nothing earlier.
    _closeBtn->SetCallback({this, &ClaimRewardUI::TweenOutAndClose});
}

}  // namespace lobby
