#pragma once

#include "frame/events/common_events.h"
#include "lobby/bank/bank_ids.h"
#include "ui/ui_model.h"
#include "ui/ui_popup_base.h"

namespace engine {
class ScrollView;
}  // namespace engine
namespace events {
struct AdsPlacementLoadedEvent;
}

namespace lobby {

class CoinsGroupView;
class CrystalGroupView;
class CurrencyPanel;
class GachaGroupView;

/// The defaults are those of the lobby's tab.
struct BankUIModel final : ui::UIModel {
    BankUIModel() = default;
    /// For a bank over a level, which closes by itself once `request`'s check passes.
    explicit BankUIModel(const events::OpenBankEvent& request);

    bool CheckAutoComplete() const { return _autoCompleteChecker(); }

    BankSourceType OpenSourceType = BankSourceType::Initial;
    BankGroupId GroupId = BankGroupId::Gacha;
    bool TweenInOnStart = false;
    /// With a close button and counters of its own.
    bool ExtendedVersion = false;
    Callback<> OnClose;
    /// Whether a bought pack is shown in the reward list.
    bool NeedPurchaseCompleteUI = true;

private:
    engine::Function<bool()> _autoCompleteChecker;
};

/// Chests, coin packs and the crystal bonus in one list. It is a tab of the lobby, and a popup over a level.
class BankUI final : public ui::UIPopupBase {
public:
    BankUI();

    /// Input is blocked while the list scrolls.
    Task<> SnapTo(BankGroupId group);
    /// Acts once, however many of a reward's items ask for it.
    void Close();

    void OnEvent(const events::SnapToBankToGroupEvent& event) { SnapTo(event.GroupId).Forget(); }
    void OnEvent(const events::ItemCountChangedLogicEvent& event);
    void OnEvent(const events::BankItemPurchaseCompleteEvent& event);
    void OnEvent(const events::BonusBankOfferClaimedEvent& event);
    void OnEvent(const events::AdsPlacementLoadedEvent&) { RefreshOffers(); }

    BankSourceType OpenSource = BankSourceType::Initial;

private:
    Task<> InitializeInternal() override;
    void OnShow() override;
    void RefreshOffers();
    const ui::UIElement& GroupView(BankGroupId group) const;

    Ref<GachaGroupView> _gachas;
    Ref<CoinsGroupView> _coins;
    Ref<CrystalGroupView> _crystals;
    Ref<engine::ScrollView> _scrollRect;
    std::vector<Ref<CurrencyPanel>> _currencies;
    int _sortingOrderOverLevel = 0;
    std::shared_ptr<BankUIModel> _bankUIModel;
    bool _closing = false;
    ENGINE_FIELDS(BankUI, ui::UIPopupBase, _gachas, _coins, _crystals, _scrollRect, _currencies, _sortingOrderOverLevel)
};

}  // namespace lobby
