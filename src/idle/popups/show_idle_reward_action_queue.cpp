/*
 * Holds the rewards of one payout as an action in the lobby's queue; when executed, it hands them
 * to the rewards popup in a model.
 */
#include "idle/popups/show_idle_reward_action_queue.h"

#include "frame/queue/lobby_action_queue_manager.h"
#include "idle/popups/take_idle_rewards_ui.h"

namespace idle {

void ShowIdleRewardActionQueue::Enqueue(configs::Rewards rewards) {
    GameSession::GetManager<managers::LobbyActionQueueManager>().AddAction(
        Make<ShowIdleRewardActionQueue>(std::move(rewards)));
}

Task<> ShowIdleRewardActionQueue::DoExecute() {
    return ShowUntilClosed<TakeIdleRewardsUI>(std::make_shared<UIModelTakeStoredIdleItemsUI>(_rewards));
}

}  // namespace idle
