/*
 * Fills the popup with one slot per reward once the opening tween is over, and lets the slots grow
 * in turn. The close button gets its callback after that loop.
 */
#include "idle/popups/take_idle_rewards_ui.h"

#include "engine/core/register.h"
#include "engine/tween/node_tweens.h"
#include "ui/widgets/reward_slot.h"

namespace idle {

ENGINE_REGISTER(TakeIdleRewardsUI)

Task<> TakeIdleRewardsUI::InitializeInternal() {
    _template->Node().SetActive(false);
    const configs::Rewards rewards = Model<UIModelTakeStoredIdleItemsUI>().Rewards;
    co_await TweenInAsync();

    float delay = 0.f;
    for (const auto& reward : rewards) {
        SceneObject& slot = _template->CreateSlot(*reward)->Node();
        slot.SetLocalScale(Vector3(0.f));
        engine::TweenScale(slot, Vector3(1.f), 0.2f).Eased(engine::Ease::OutBack).Delayed(delay);
        // The third slot starts after 0.2 seconds and is full size at 0.4.
        delay += 0.1f;
    }
    _closeBtn->SetCallback({this, &TakeIdleRewardsUI::TweenOutAndClose});
}

}  // namespace idle
