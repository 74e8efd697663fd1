#pragma once

#include "battle/ui/level_popup_base.h"
#include "ui/ui_model.h"

namespace core {

/// What the level paid. Pickups still in flight at the end land later and do not count.
struct LevelResultModel final : ui::UIModel {
    LevelResultModel(int coins, int idleResources) : Coins(coins), IdleResources(idleResources) {}

    int Coins;
    int IdleResources;
};

/// The base of the win and defeat screens: the level's title, its pay, and the way out.
class LevelResultUI : public LevelPopupBase {
protected:
    /// Fills the screen, tweens it in and pops the rewards in one by one.
    Task<> Present();
    virtual void OnOk() { Leave(false); }
    void Leave(bool replay);

private:
    Ref<ui::UniversalButton> _okBtn;
    Ref<ui::RewardSlot> _template;
    Ref<ui::LocalizedText> _levelName;
    ENGINE_FIELDS(LevelResultUI, LevelPopupBase, _okBtn, _template, _levelName)
};

}  // namespace core
