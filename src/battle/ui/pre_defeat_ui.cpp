/*
 * Offers a revive for a token or for crystals while a countdown runs. Buying, cancelling and
 * running out of time all lead to Decide, which lets one outcome through. If the price can't be
 * met, the countdown stops and the bank opens; when the bank closes, the hero is revived or the
 * countdown starts over from its full length.
 */
#include "battle/ui/pre_defeat_ui.h"

#include "battle/core.h"
#include "battle/managers/recover_manager.h"
#include "battle/ui/timeline_progress_bar.h"
#include "engine/canvas/label.h"
#include "engine/core/register.h"
#include "frame/events/common_events.h"
#include "frame/game_session.h"
#include "lobby/bank/bank_ids.h"
#include "lobby/bank/bank_ui.h"
#include "progress/commands/level_commands.h"
#include "progress/player_progress.h"
#include "ui/ui_manager.h"
#include "ui/widgets/reward_slot.h"
#include "ui/widgets/universal_button.h"

namespace core {

using command_processor::BuyRecoverCommand;

ENGINE_REGISTER(PreDefeatUI)

Task<> PreDefeatUI::InitializeInternal() {
    _recoverPrice = Core::Instance().RecoverManager().GetRecoverPrice();
    // Any price that is not in revive tokens counts as one in crystals.
    _recoverType =
        _recoverPrice.ItemId() == configs::ItemId::ReviveToken ? RecoverType::ForToken : RecoverType::ForCrystals;
    ShowPrice();
    _countdownText->SetText(std::to_string(_countDownDuration));
    ShowRewardsAtStake(*_rewardSlotTemplate, *_rewardsPanel);
    _timelineProgressBar->Node().SetActive(false);

    co_await TweenInAsync();
    if (!IsClosed()) co_await _timelineProgressBar->SlideInAndFill();
    // The device's exit button can decline during the animations, so the popup may be closed
    // before the countdown starts.
    if (IsClosed()) co_return;
    StartCountDown();
    _buyBtn->SetCallback({this, &PreDefeatUI::OnBuy});
    _closeBtn->SetCallback({this, &PreDefeatUI::OnCancel});
}

void PreDefeatUI::ShowPrice() {
    std::string label = std::to_string(_recoverPrice.Count());
    if (_recoverType == RecoverType::ForToken) {
        // A token price also shows how many the player holds: a price of 1 with 3 in stock reads
        // "1/3".
        label +=
            fmt::format("/{}", GameSession::PlayerProgress().ItemsState().GetItemCount(configs::ItemId::ReviveToken));
    }
    _buyBtn->SetLabel(label);
    _buyBtn->SetIconOfItem(_recoverPrice.ItemId());
}

void PreDefeatUI::StartCountDown() {
    // Stopping the old routine first keeps two countdowns from running side by side.
    CancelTimerCountdown();
    _countdown = StartRoutine(CountDown());
}

Task<> PreDefeatUI::CountDown() {
    // The full length is already on screen, so counting starts one lower. With 10 it shows 9 at
    // once and declines nine seconds later, as soon as it shows 0.
    for (int value = _countDownDuration - 1;; --value) {
        _countdownText->SetText(std::to_string(value));
        if (value <= 0) co_return OnCancel();
        co_await engine::DelayUnscaled(1.f);
    }
}

void PreDefeatUI::OnBuy() {
    const BuyRecoverCommand purchase(_recoverPrice);
    if (purchase.Check()) return Revive();
    // Without this the offer could be declined while the player is still in the bank.
    CancelTimerCountdown();
    lobby::BankUIModel bank(events::OpenBankEvent{lobby::BankSourceType::PreDefeat,
                                                  lobby::BankGroupId::Crystals,
                                                  engine::Unowned([purchase] { return purchase.Check(); }),
                                                  {this, &PreDefeatUI::OnBankClosed}});
    bank.TweenInOnStart = false;
    bank.NeedPurchaseCompleteUI = false;
    GameSession::UiManager().GetOrCreateUiAsync<lobby::BankUI>(bank).Forget();
}

void PreDefeatUI::OnBankClosed() {
    // Once the price can be met, the revive is bought without another press of the button.
    BuyRecoverCommand(_recoverPrice).Check() ? Revive() : StartCountDown();
}

void PreDefeatUI::Revive() {
    // Decide turns down a second outcome too, but payment comes before it, so this check is what
    // prevents paying twice.
    if (_decided) return;
    BuyRecoverCommand(_recoverPrice).Execute();
    Decide({this, [this] { Core::Instance().OnRecover(_recoverType); }});
}

void PreDefeatUI::OnCancel() {
    Decide([] { Core::Instance().GameFinishedPlayerLose(); });
}

void PreDefeatUI::Decide(Callback<> outcome) {
    if (std::exchange(_decided, true)) return;
    CancelTimerCountdown();
    _timelineProgressBar->Node().SetActive(false);
    TweenOut({this, [this, outcome] {
                  CloseUI();
                  outcome();
              }});
}

}  // namespace core
