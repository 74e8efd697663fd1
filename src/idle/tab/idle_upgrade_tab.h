#pragma once

#include <vector>

#include "frame/prelude.h"

namespace engine {
class ScrollView;
class UiRect;
}  // namespace engine
namespace events {
struct ItemCountChangedLogicEvent;
}
namespace ui {
class PricePanel;
class UniversalButton;
}  // namespace ui

namespace idle {

class IdleLevelView;

/// Lists the idle levels, the highest on top, and sells the next one.
class IdleUpgradeTab final : public Component {
public:
    void Initialize();

    void OnEnabled() override;
    void OnDisabled() override;
    void OnEvent(const events::ItemCountChangedLogicEvent&) { UpdateUpgradeButton(); }

private:
    void CreateLevelViews();
    void Upgrade();
    void Refresh(bool animate);
    void UpdateUpgradeButton();
    /// Brings the marker of the purchased levels, and the list with it, to the level that is on sale.
    Task<> UpdatePurchasedLevelsBg(bool animate);
    float ScrollPositionFor(float rowY) const;

    Ref<ui::UniversalButton> _upgradeButton;
    Ref<ui::PricePanel> _upgradePricePanel;
    Ref<SceneObject> _buttonLabel;
    Ref<SceneObject> _buttonMaxLabel;
    Ref<IdleLevelView> _levelRegularTemplate;
    Ref<IdleLevelView> _levelSpecialTemplate;
    Ref<engine::UiRect> _purchasedLevelsBg;
    Ref<engine::ScrollView> _scrollRect;
    std::vector<Ref<IdleLevelView>> _levelViews;
    ENGINE_FIELDS(IdleUpgradeTab, Component, _upgradeButton, _upgradePricePanel, _buttonLabel, _buttonMaxLabel,
                  _levelRegularTemplate, _levelSpecialTemplate, _purchasedLevelsBg, _scrollRect)
};

}  // namespace idle
