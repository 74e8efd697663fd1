/*
 * Offers bonus crystals, free or for a video, and shows at most one of the two offers.
 * CalculateBonusSlot picks the offer by checking the claim commands and initializes its view anew.
 * A click leads to Collect, which plays the flight and runs the claim command.
 */
#include "lobby/bank/crystal_group_view.h"

#include "engine/canvas/label.h"
#include "engine/core/register.h"
#include "frame/configs/configs.h"
#include "frame/configs/main_config.h"
#include "frame/game_session.h"
#include "lobby/bank/bank_flows.h"
#include "progress/commands/bank_commands.h"
#include "progress/player_progress.h"
#include "progress/rewards.h"
#include "ui/blocking/internal_input_blocker_manager.h"
#include "ui/effects/fly_item_effect.h"
#include "ui/widgets/universal_button.h"

namespace lobby {

using namespace command_processor;

ENGINE_REGISTER(BonusOfferViewBase)
ENGINE_REGISTER(FreeBankOfferView)
ENGINE_REGISTER(AdBankOfferView)
ENGINE_REGISTER(CrystalGroupView)

void BonusOfferViewBase::Initialize() {
    _count->SetText(BankFlows::FirstCountText(GameSession::Configs().Main().BonusBankOfferRewards()));
    _button->SetCallback({this, &BonusOfferViewBase::OnClick});
    Show();
}

Task<> BonusOfferViewBase::Collect(Callback<> claim) {
    // The guard and the reward stay alive in the coroutine until the flight is over.
    const Guard blocked = ui::InternalInputBlockerManager::Block();
    // The count of zero is never paid out. The reward only serves to look up the flight's target
    // and template.
    const RewardItem crystals(configs::ItemId::crystal, 0);
    co_await ui::FlyItemEffect::Fly(_count->Node().Position(),
                                    ui::FlyItemEffect::GetTargetPositionAndTemplateByReward(&crystals), claim);
}

Task<> FreeBankOfferView::OnClick() {
    return Collect([] { ClaimFreeBankOffer().Execute(); });
}

void AdBankOfferView::Initialize() {
    _adViews->SetText(fmt::format("{}/{}", GameSession::PlayerProgress().FreeBankOfferState().GetAdViewCountToday(),
                                  GameSession::Configs().Main().AdViewsForBankOfferPerDay()));
    // The base shows the view, so the counter's text is set before it.
    BonusOfferViewBase::Initialize();
}

Task<> AdBankOfferView::OnClick() {
    // A video that was not watched to its end brings neither the flight nor the claim.
    if (co_await BankFlows::WatchVideo(ads::AdsConstants::Source::BankCrystalOffer)) {
        co_await Collect([] { ApplyAdsBankOfferCommand().Execute(); });
    }
}

void CrystalGroupView::CalculateBonusSlot() {
    const bool isFree = ClaimFreeBankOffer().Check();
    // The video offer waits until the free one is gone, and also needs a video that is ready to
    // play.
    const bool isForVideo = !isFree && ApplyAdsBankOfferCommand().Check() && BankFlows::IsVideoReady();
    isFree ? _freeBankOfferView->Initialize() : _freeBankOfferView->Hide();
    isForVideo ? _adsBankOfferView->Initialize() : _adsBankOfferView->Hide();
}

}  // namespace lobby
