/*
 * Fills a popup with two energy offers, one paid in currency and one paid by watching a video, and
 * carries out the one that is clicked. A click on the paid offer buys at once if the command's
 * check passes; otherwise the popup makes way for the bank, and the bank's closing callback tries
 * again. After a completed video, the claim is handed to an effect that flies from the offer to
 * the counter.
 */
#include "ui/windows/buy_energy_ui.h"

#include "battle/core.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/core/register.h"
#include "frame/configs/configs.h"
#include "frame/configs/constants.h"
#include "frame/configs/items_config.h"
#include "frame/configs/main_config.h"
#include "frame/events/common_events.h"
#include "frame/game_session.h"
#include "lobby/bank/bank_ids.h"
#include "progress/commands/bank_commands.h"
#include "progress/player_progress.h"
#include "progress/rewards.h"
#include "services/ads/rewarded_ads_manager.h"
#include "ui/blocking/internal_input_blocker_manager.h"
#include "ui/effects/fly_item_effect.h"
#include "ui/widgets/universal_button.h"

namespace ui {

using ads::AdsConstants;
using command_processor::BuyEnergyCommand;
using command_processor::ClaimForAdsEnergyCommand;

ENGINE_REGISTER(BuyEnergySlot)
ENGINE_REGISTER(BuyEnergyUI)

void BuyEnergySlot::Initialize(Callback<> onClick, int buyEnergyCount, configs::Icon priceIcon,
                               const std::string& priceText) {
    _energyCount->SetText(fmt::format("x{}", buyEnergyCount));
    _btnIcon->SetSprite(std::move(priceIcon));
    _btnText->SetText(priceText);
    _btn->SetCallback(std::move(onClick));
}

Task<> BuyEnergyUI::InitializeInternal() {
    _energyModel = ModelAs<BuyEnergyModel>();
    const configs::MainConfig& config = GameSession::Configs().Main();
    const configs::ItemConfig* currency = GameSession::Configs().ItemsConfig().Get(config.BuyEnergyPrice().ItemId());
    // A price whose item has no config gives a null icon, and the count is still shown.
    _slotForGems->Initialize({this, &BuyEnergyUI::OnClickGems}, config.BuyEnergyCount(),
                             currency ? currency->Icon : nullptr, fmt::format("x{}", config.BuyEnergyPrice().Count()));

    const auto& videos = GameSession::GetManager<managers::RewardedAdsManager>();
    // The video offer needs both a claim that is allowed now and a placement that can be shown.
    // This is decided once, at opening. With 2 views today and a limit of 5 the button reads 2/5.
    if (ClaimForAdsEnergyCommand().Check() && videos.CanShowPlacement(AdsConstants::Rewarded_Android)) {
        const int watched = GameSession::PlayerProgress().EnergyState().GetAdViewPerformedCountToday();
        _slotForAds->Initialize({this, &BuyEnergyUI::OnClickAds}, config.BuyEnergyCountForAds(),
                                configs::Constants::Instance().AdsIcon,
                                fmt::format("{}/{}", watched, config.EnergyForAdsViewDayLimit()));
    } else {
        _slotForAds->Node().SetActive(false);
    }

    // The close button and the veil get their callbacks after the opening tween, so neither can
    // start the closing tween while the popup is still coming in.
    co_await TweenInAsync();
    for (const auto& button : {_closeBtn, _blackVeil}) button->SetCallback({this, &BuyEnergyUI::TweenOutAndClose});
}

void BuyEnergyUI::OnClickGems() {
    if (BuyEnergyCommand().Check()) return Buy();
    // In the lobby the bank is a tab that never reports back, so there is nothing to wait for.
    core::Core::IsInBattleState() ? Hide() : CloseUI();
    // In battle the popup is hidden rather than closed, because OnBankClosed is bound to this
    // object and shows it again.
    events::GlobalEventManager::Publish(events::OpenBankEvent{lobby::BankSourceType::Energy,
                                                              lobby::BankGroupId::Crystals,
                                                              [] { return BuyEnergyCommand().Check(); },
                                                              {this, &BuyEnergyUI::OnBankClosed}});
}

// The player may return without enough currency, so the check is repeated; if it fails, the popup
// stays open.
void BuyEnergyUI::OnBankClosed() {
    Show();
    if (BuyEnergyCommand().Check()) Buy();
}

void BuyEnergyUI::Buy() {
    // The purchase comes before the tween, so OnSuccess finds it already made.
    BuyEnergyCommand().Execute();
    TweenOut({this, [this] {
                  if (_energyModel) engine::RunLogged(_energyModel->OnSuccess);
                  CloseUI();
              }});
}

Task<> BuyEnergyUI::OnClickAds() {
    auto& videos = GameSession::GetManager<managers::RewardedAdsManager>();
    const auto outcome = co_await videos.Show(AdsConstants::Rewarded_Android, AdsConstants::Source::BuyEnergy);
    // Any other outcome claims nothing and leaves the popup open.
    if (outcome != ads::AdsShower::Status::Complete) co_return;

    Guard blocked = InternalInputBlockerManager::Block();
    // This reward of 0 serves to look up the counter to fly to; the energy itself comes from the
    // claim command.
    const command_processor::RewardEnergy reward(0);
    const auto counter = FlyItemEffect::GetTargetPositionAndTemplateByReward(&reward);
    co_await FlyItemEffect::Fly(_slotForAds->Node().Position(), counter, [] { ClaimForAdsEnergyCommand().Execute(); });
    blocked.Release();
    TweenOutAndClose();
}

}  // namespace ui
