#pragma once

#include <vector>

#include "frame/events/common_events.h"
#include "idle/idle_events.h"
#include "idle/scene/idle_scene_events.h"
#include "ui/ui_base.h"

namespace engine {
class Slider;
class StateGraph;
}  // namespace engine
namespace ui {
class LocalizedText;
class UniversalButton;
}  // namespace ui

namespace idle {

class IdleStorageTab;
class IdleTabButton;
class IdleUpgradeTab;
class IdleViewController;

/// The lobby's idle tab: the idle scene, and over it the chest, the crew's power, the level and two inner tabs.
class IdleUI final : public ui::UiBase {
public:
    IdleUI();

    Ref<SceneObject> GetChest() const;
    Ref<SceneObject> GetAssignHeroesBtn() const;

    void OnEnabled() override;
    void OnDisabled() override;
    void OnEvent(const events::UIClosedEvent& event);
    void OnEvent(const events::IdleUpgradedEvent&);
    void OnEvent(const events::StoredIdleItemsTakenEvent&) { UpdateChest(); }
    void OnEvent(const events::IdleLootCollectedEvent&);
    void OnEvent(const events::IdleHeroAssignedEvent&) { UpdateHeroesPower(); }
    void OnEvent(const events::IdleHeroUnassignedEvent&) { UpdateHeroesPower(); }
    void OnEvent(const events::HeroLevelUpEvent&) { UpdateHeroesPower(); }
    void OnEvent(const events::ItemCountChangedLogicEvent&) { UpdateLevelUpBadge(); }

private:
    Task<> InitializeInternal() override;
    void SelectTab(Ref<IdleTabButton> selected, bool animate);
    void OpenAssignHeroes();
    void UpdateAssignHeroesBtn();
    void UpdateChest();
    void UpdateHeroesPower();
    void UpdateLevelUpBadge();
    void UpdateProgressBar(bool animate);

    std::vector<Ref<IdleTabButton>> _tabButtons;
    Ref<IdleTabButton> _defaultTabButton;
    AssetKey _idleViewAsset;
    Ref<ui::UniversalButton> _assignHeroesBtn;
    Ref<engine::StateGraph> _assignHeroesBtnAnimator;
    Ref<IdleStorageTab> _storageTab;
    Ref<IdleUpgradeTab> _upgradeTab;
    Ref<engine::Slider> _idleLevelProgressBar;
    Ref<ui::LocalizedText> _progressBarText;
    Ref<engine::StateGraph> _chest;
    Ref<ui::LocalizedText> _heroesPowerText;
    Ref<engine::StateGraph> _levelUpAnimator;
    Ref<ui::LocalizedText> _levelUpText;
    Ref<SceneObject> _levelUpBadge;
    Ref<IdleViewController> _idleViewController;
    Vector3 _chestInitialPosition;  // within its parent, so that it outlasts a change of the window
    ENGINE_FIELDS(IdleUI, UiBase, _tabButtons, _defaultTabButton, _idleViewAsset, _assignHeroesBtn,
                  _assignHeroesBtnAnimator, _storageTab, _upgradeTab, _idleLevelProgressBar, _progressBarText, _chest,
                  _heroesPowerText, _levelUpAnimator, _levelUpText, _levelUpBadge)
};

}  // namespace idle
