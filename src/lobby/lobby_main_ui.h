#pragma once

#include <vector>

#include "frame/events/common_events.h"
#include "idle/idle_events.h"
#include "progress/quests/quest_events.h"
#include "ui/lobby_counters.h"
#include "ui/ui_base.h"

namespace engine {
class StateGraph;
}
namespace ui {
class LobbyTabButton;
class UniversalButton;
}  // namespace ui

namespace lobby {

class CurrencyPanel;
class LobbyEnergyPanel;

/// The frame around the lobby's tabs: the counters above and the tab bar below. Each tab is a screen of its own, made
/// once for the visit and from then on only shown and hidden.
class LobbyMainUI final : public ui::UiBase, public ui::ILobbyCounters {
public:
    LobbyMainUI();

    void SelectTab(Ref<ui::UniversalButton> btn);
    /// The bank's tab keeps the source that it was made with.
    void OpenBank(BankSourceType sourceType, BankGroupId bankGroupId);
    Task<> ShowIdleTab();

    Ref<SceneObject> GetHeroesTabBtn() const;
    Ref<SceneObject> GetIdleTabBtn() const;
    Vector3 GetCoinIconPos() const override;
    Vector3 GetGemIconPos() const override;
    Vector3 GetIdleResourcePos() const override;
    Vector3 GetEnergyPos() const override;

    void OnEvent(const events::ItemCountChangedLogicEvent& event);
    void OnEvent(const events::EnergyCountChangedEvent&);
    void OnEvent(const events::HeroSelectedEvent&) { SelectTab(_startLevelBtn); }
    void OnEvent(const events::SelectedHeroClickedEvent&) { SelectTab(_charactersBtn); }
    void OnEvent(const events::UIShowEvent& event);
    void OnEvent(const events::UIHideEvent& event);
    void OnEvent(const events::SagaMapZoomedInEvent&);
    void OnEvent(const events::SagaMapZoomedOutEvent&);
    void OnEvent(const events::QuestClaimedEvent&) { UpdateQuestBadge(); }
    void OnEvent(const events::QuestCounterChangedEvent&) { UpdateQuestBadge(); }
    /// Expired quests are renewed at that moment, after the badges were first set.
    void OnEvent(const events::OnGameStateEnterFinishedEvent&) { UpdateQuestBadge(); }
    void OnEvent(const events::HeroUnlockedEvent&) { UpdateIdleBadge(); }
    void OnEvent(const events::IdleHeroAssignedEvent&) { UpdateIdleBadge(); }
    void OnEvent(const events::IdleHeroUnassignedEvent&) { UpdateIdleBadge(); }
    void OnEvent(const events::IdleUpgradedEvent&) { UpdateIdleBadge(); }
    void OnEvent(const events::StoredIdleItemsTakenEvent&) { UpdateIdleBadge(); }

private:
    struct Tab {
        Ref<ui::UniversalButton> Button;
        Ref<ui::UiBase> Screen;
    };

    Task<> InitializeInternal() override;
    void OnBeforeClose() override;

    Task<> CreateTabs();
    template <class T>
    Task<> CreateUI(Ref<ui::UniversalButton> btn, std::shared_ptr<ui::UIModel> model = {});
    /// Empty until the tab's screen is ready.
    Ref<ui::UiBase> ScreenOf(Ref<ui::UniversalButton> btn) const;

    void UpdateBadges();
    void UpdateHeroUpgradeBadge();
    void UpdateBankBadge();
    void UpdateQuestBadge();
    void UpdateIdleBadge();

    Ref<CurrencyPanel> _coinsPanel;
    Ref<CurrencyPanel> _crystalPanel;
    Ref<CurrencyPanel> _idleResourcePanel;
    Ref<LobbyEnergyPanel> _energyPanel;
    Ref<ui::UniversalButton> _charactersBtn;
    Ref<ui::LobbyTabButton> _idleBtn;
    Ref<ui::UniversalButton> _startLevelBtn;
    Ref<ui::UniversalButton> _questsBtn;
    Ref<ui::UniversalButton> _bankBtn;
    Ref<SceneObject> _heroUpgradeBadge;
    Ref<SceneObject> _idleBadge;
    Ref<SceneObject> _bankBadge;
    Ref<SceneObject> _questBadge;
    Ref<engine::StateGraph> _animator;

    std::vector<Tab> _tabs;
    ENGINE_FIELDS(LobbyMainUI, UiBase, _coinsPanel, _crystalPanel, _idleResourcePanel, _energyPanel, _charactersBtn,
                  _idleBtn, _startLevelBtn, _questsBtn, _bankBtn, _heroUpgradeBadge, _idleBadge, _bankBadge,
                  _questBadge, _animator)
};

}  // namespace lobby
