#pragma once

#include "frame/configs/config_base.h"
#include "ui/ui_model.h"
#include "ui/ui_popup_base.h"

namespace ui {

class RewardSlot;

struct PurchaseCompleteModel final : UIModel {
    explicit PurchaseCompleteModel(configs::Rewards rewards) : Rewards(std::move(rewards)) {}

    configs::Rewards Rewards;
};

/// Shows rewards that the player already has, one after another. It can be closed once the last is there.
class PurchaseCompleteUI final : public UIPopupBase {
    Task<> InitializeInternal() override;

    Ref<RewardSlot> _template;
    ENGINE_FIELDS(PurchaseCompleteUI, UIPopupBase, _template)
};

}  // namespace ui
