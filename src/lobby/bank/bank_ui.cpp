/*
 * Runs the bank screen, both as a lobby tab and as a popup over a level, with the model deciding
 * which. InitializeInternal takes the model, sets up the three groups and the counters, and then
 * scrolls to the requested group. After that the screen lives on events: changed item counts,
 * claimed bonuses and loaded ads refresh the offers, and a purchase opens the reward list. The
 * group views pay through commands and hear of the result through these events.
 */
#include "lobby/bank/bank_ui.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/scroll_view.h"
#include "engine/canvas/ui_rect.h"
#include "engine/core/register.h"
#include "engine/tween/tween.h"
#include "frame/configs/bank_config.h"
#include "frame/configs/configs.h"
#include "frame/game_session.h"
#include "lobby/bank/coins_group_view.h"
#include "lobby/bank/crystal_group_view.h"
#include "lobby/bank/gacha_group_view.h"
#include "lobby/currency_panel.h"
#include "services/ads/rewarded_ads_manager.h"
#include "services/analytics/analytics_helper.h"
#include "ui/blocking/internal_input_blocker_manager.h"
#include "ui/ui_manager.h"
#include "ui/widgets/universal_button.h"
#include "ui/windows/purchase_complete_ui.h"

namespace lobby {

using analytics::AnalyticsHelper;

ENGINE_REGISTER(BankUI)

BankUIModel::BankUIModel(const events::OpenBankEvent& request)
    : OpenSourceType(request.Source),
      GroupId(request.GroupId),
      TweenInOnStart(true),
      ExtendedVersion(true),
      OnClose(request.OnBankClose),
      _autoCompleteChecker(request.CheckAutoCompleteBank) {}

BankUI::BankUI() {
    using namespace events;
    Handles<SnapToBankToGroupEvent, ItemCountChangedLogicEvent, BankItemPurchaseCompleteEvent,
            BonusBankOfferClaimedEvent, AdsPlacementLoadedEvent>(*this);
}

Task<> BankUI::InitializeInternal() {
    // The model is set before the first co_await, because OnShow and the event handlers read it.
    _bankUIModel = std::make_shared<BankUIModel>(Model<BankUIModel>());
    OpenSource = _bankUIModel->OpenSourceType;
    _gachas->Initialize();
    _coins->Initialize(GameSession::Configs().BankConfig().BankItem());
    _crystals->Initialize();

    const bool extended = _bankUIModel->ExtendedVersion;
    if (extended) ChangeSortOrder(_sortingOrderOverLevel);
    _closeBtn->SetCallback({this, &BankUI::Close});
    _closeBtn->Node().SetActive(extended);
    for (const Ref<CurrencyPanel>& counter : _currencies) {
        counter->Initialize();
        counter->Node().SetActive(extended);
    }

    if (_bankUIModel->TweenInOnStart) co_await TweenInAsync();
    co_await SnapTo(_bankUIModel->GroupId);
    // A bank opened as the lobby's tab is not reported here, only when it is shown.
    if (OpenSource != BankSourceType::Initial) AnalyticsHelper::OnBankOpen(OpenSource);
}

void BankUI::OnShow() {
    UIPopupBase::OnShow();
    // Without a model the groups have not been initialized yet, so there is nothing to report or
    // refresh.
    if (!_bankUIModel) return;
    AnalyticsHelper::OnBankOpen(OpenSource);
    RefreshOffers();
}

void BankUI::RefreshOffers() {
    _crystals->CalculateBonusSlot();
    _gachas->ReinitializeAllGachas();
}

const ui::UIElement& BankUI::GroupView(BankGroupId group) const {
    if (group == BankGroupId::Gacha) return *_gachas;
    if (group == BankGroupId::Coins) return *_coins;
    return *_crystals;
}

Task<> BankUI::SnapTo(BankGroupId group) {
    // The positions read below are valid only once the layout is up to date, for example after
    // slots were added or hidden.
    engine::Canvas::LayOutAll();
    const Ref<engine::UiRect> content = _scrollRect->Content();
    // Depth is how far the group's top lies below the content's top, and travel is how far the
    // list can scroll. With a depth of 600, content 1500 high and a viewport of 1000, travel is
    // 500, so the list stops at 500 and shows no gap below its end.
    const float depth = content->LocalRect().Max().y - GroupView(group).RectTransform().RectIn(content->Node()).Max().y;
    const float travel = std::max(content->Size().y - _scrollRect->Viewport().Size().y, 0.f);
    const Vector2 target{content->AnchoredPosition().x, std::min(depth, travel)};
    if (engine::Length(target - content->AnchoredPosition()) < 1.f) co_return;

    // The guard lives in the coroutine until the tween ends, and only then lets input through
    // again.
    const Guard blocked = ui::InternalInputBlockerManager::Block();
    co_await engine::TweenValue(content, &engine::UiRect::AnchoredPosition, &engine::UiRect::SetAnchoredPosition,
                                target, 1.f)
        .Unscaled()
        .Late();
}

void BankUI::Close() {
    // The exchange sets the flag and returns its old value, so a second call during the closing
    // tween leaves at once.
    if (std::exchange(_closing, true)) return;
    TweenOut({this, [this] {
                  CloseUI();
                  _bankUIModel->OnClose();
              }});
}

void BankUI::OnEvent(const events::ItemCountChangedLogicEvent& event) {
    for (const Ref<CurrencyPanel>& counter : _currencies) counter->OnItemCountChanged(event);
    if (_bankUIModel->CheckAutoComplete()) Close();
    // The number of keys decides whether a chest is opened with keys or crystals, so the chests
    // are set up again.
    _gachas->ReinitializeAllGachas();
}

void BankUI::OnEvent(const events::BankItemPurchaseCompleteEvent& event) {
    const configs::BankItemConfig* pack = GameSession::Configs().BankConfig().GetBankItem(event.ID);
    // An ID that is not a bank item has no pack whose rewards could be shown.
    if (!pack || !_bankUIModel->NeedPurchaseCompleteUI) return;
    GameSession::UiManager()
        .GetOrCreateUiAsync<ui::PurchaseCompleteUI>(ui::PurchaseCompleteModel(pack->Rewards()))
        .Forget();
}

void BankUI::OnEvent(const events::BonusBankOfferClaimedEvent&) {
    _crystals->CalculateBonusSlot();
}

}  // namespace lobby
