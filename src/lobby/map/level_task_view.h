#pragma once

#include "frame/configs/level_config.h"
#include "frame/prelude.h"
#include "progress/states/levels_state.h"

namespace engine {
class StateGraph;
}
namespace ui {
class LocalizedText;
class RewardSlot;
class TooltipPanel;
class UniversalButton;
}  // namespace ui

namespace lobby {

/// A row of rewards, made of copies of its hidden slot.
class RewardPanel final : public Component {
public:
    void Initialize(const configs::Rewards& rewards);
    void Reset();

private:
    Ref<ui::RewardSlot> _template;
    ENGINE_FIELDS(RewardPanel, Component, _template)
};

/// One task of the selected level, with its chest. While the task is still to be done, a tap shows what it pays.
class LevelTaskView final : public Component {
public:
    void Initialize(int levelId, int taskIndex);
    Task<> Open();

private:
    void OnClick();

    Ref<ui::UniversalButton> _btn;
    Ref<ui::TooltipPanel> _tooltip;
    Ref<RewardPanel> _rewardPanel;
    Ref<ui::LocalizedText> _taskText;
    Ref<engine::StateGraph> _chestAnimator;

    pp::LevelStatus _levelStatus{};
    pp::LevelTaskStatus _taskStatus{};
    ENGINE_FIELDS(LevelTaskView, Component, _btn, _tooltip, _rewardPanel, _taskText, _chestAnimator)
};

}  // namespace lobby
