#pragma once

#include "ui/ui_popup_base.h"

namespace ui {
class RewardSlot;
}  // namespace ui

namespace core {

/// What the popups that stop or end a level have in common.
class LevelPopupBase : public ui::UIPopupBase {
protected:
    /// Shows in copies of the slot what the run has earned so far.
    static void ShowRewardsAtStake(ui::RewardSlot& slotTemplate, SceneObject& panel);
    /// Runs `action` now if the player has the energy for a replay, or else once they have bought it.
    void WithReplayEnergy(Callback<> action);
    /// Pays for the next attempt.
    static void PayForReplay();

    ENGINE_FIELDS(LevelPopupBase, ui::UIPopupBase)
};

}  // namespace core
