#pragma once

#include "frame/configs/hero_id.h"
#include "ui/ui_model.h"
#include "ui/ui_popup_base.h"

namespace ui {
class PricePanel;
}  // namespace ui

namespace lobby {

class HeroStatsAddedPanel;
class HeroStatsPanel;

struct UIModelHeroGradeUpUI final : ui::UIModel {
    explicit UIModelHeroGradeUpUI(configs::HeroId heroId) : HeroId(heroId) {}

    configs::HeroId HeroId;
};

/// Shows what a hero's next grade brings and costs, cards included, and buys it.
class HeroGradeUpUI final : public ui::UIPopupBase {
    Task<> InitializeInternal() override;

    Ref<ui::LocalizedText> _newGradeText;
    Ref<SceneObject> _heroViewLocator;
    Ref<ui::PricePanel> _pricePanel;
    Ref<ui::UniversalButton> _upgradeBtn;
    Ref<HeroStatsPanel> _statsPanel;
    Ref<HeroStatsAddedPanel> _statsAddedPanel;
    ENGINE_FIELDS(HeroGradeUpUI, ui::UIPopupBase, _newGradeText, _heroViewLocator, _pricePanel, _upgradeBtn,
                  _statsPanel, _statsAddedPanel)
};

}  // namespace lobby
