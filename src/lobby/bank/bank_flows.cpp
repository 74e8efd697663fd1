/*
 * Holds the steps that the bank's views share: asking before a purchase, pointing to the crystals,
 * playing a rewarded video, and turning an item or reward into an icon or text. It keeps no state
 * of its own and passes the work to the managers, the configs and the event bus. A view checks its
 * command first and hands the execution to Confirm as the callback.
 */
#include "lobby/bank/bank_flows.h"

#include "frame/configs/configs.h"
#include "frame/configs/items_config.h"
#include "frame/events/common_events.h"
#include "frame/game_session.h"
#include "lobby/bank/bank_ids.h"
#include "progress/reward_base.h"
#include "progress/reward_description.h"
#include "services/ads/rewarded_ads_manager.h"
#include "ui/localization/text_id.h"
#include "ui/ui_manager.h"
#include "ui/windows/common_message_ui.h"

namespace lobby {

using ads::AdsConstants;
using localization::TextId;
using ui::CommonMessageUI;

namespace {

Task<bool> Watch(TaskScope, AdsConstants::Source source) {
    const auto outcome =
        co_await GameSession::GetManager<managers::RewardedAdsManager>().Show(AdsConstants::Rewarded_Android, source);
    // Any outcome but Complete counts as not watched, so the callers pay nothing for it.
    co_return outcome == ads::AdsShower::Status::Complete;
}

}  // namespace

void BankFlows::Confirm(Callback<> onYes) {
    // Both buttons close the message before they act. Cancel passes a null action that is still
    // called, so an empty Callback has to be callable.
    const auto closeAnd = [](Callback<> action) {
        return engine::Unowned([action](CommonMessageUI& message) {
            message.TweenOutAndClose();
            action();
        });
    };
    GameSession::UiManager()
        .GetOrCreateUiAsync<CommonMessageUI>(ui::CommonMessageUIModel(
            TextId::Confirm_purchase_title, localization::LocaleData(TextId::Confirm_purchase_main),
            {{ui::ButtonColorId::Green, {TextId::Yes, closeAnd(std::move(onYes))}},
             {ui::ButtonColorId::Red, {TextId::Cancel, closeAnd(nullptr)}}}))
        .Forget();
}

void BankFlows::PointToCrystals() {
    events::GlobalEventManager::Publish(events::SnapToBankToGroupEvent{BankGroupId::Crystals});
}

bool BankFlows::IsVideoReady() {
    return GameSession::GetManager<managers::RewardedAdsManager>().CanShowPlacement(AdsConstants::Rewarded_Android);
}

Task<bool> BankFlows::WatchVideo(AdsConstants::Source source) {
    return Watch(TaskScope::WholeRun(), source);
}

configs::Icon BankFlows::IconOf(configs::ItemId item) {
    const configs::ItemConfig* config = GameSession::Configs().ItemsConfig().Get(item);
    // An unknown item yields a null icon, which the callers pass straight on to their image.
    return config ? config->Icon : nullptr;
}

std::string BankFlows::FirstCountText(const configs::Rewards& rewards) {
    // Calling front() on an empty list would be undefined. Of several rewards only the first gives
    // the text.
    if (rewards.empty()) return {};
    return rewards.front()
        ->GetDescription(command_processor::RewardDescriptionType::Common)
        .CountText()
        .GetLocalizedText();
}

}  // namespace lobby
