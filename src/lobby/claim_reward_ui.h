#pragma once

#include "frame/configs/level_config.h"
#include "ui/ui_model.h"
#include "ui/ui_popup_base.h"

namespace ui {
class RewardSlot;
}

namespace lobby {

struct UIModelClaimRewardUI final : ui::UIModel {
    explicit UIModelClaimRewardUI(configs::LevelTask task) : Task(std::move(task)) {}

    configs::LevelTask Task;
};

/// Presents what a level's task has just paid. It cannot be closed before the last reward has appeared.
class ClaimRewardUI final : public ui::UIPopupBase {
    Task<> InitializeInternal() override;

    Ref<ui::LocalizedText> _taskDescription;
    Ref<ui::RewardSlot> _template;
    ENGINE_FIELDS(ClaimRewardUI, UIPopupBase, _taskDescription, _template)
};

}  // namespace lobby
