#pragma once

#include "ui/ui_base.h"

namespace configs {
class QuestConfig;
}  // namespace configs
namespace ui {
class UniversalButton;
}  // namespace ui

namespace lobby {

class QuestSlot;

/// The rows of one kind of quest.
class QuestListContainer final : public ui::UIElement {
public:
    /// A quest that has not been handed out yet gets no row.
    void Initialize(const std::vector<configs::QuestConfig>& configs);

private:
    Ref<QuestSlot> _slotTemplate;
    ENGINE_FIELDS(QuestListContainer, ui::UIElement, _slotTemplate)
};

/// The lobby's tab of daily and weekly quests. It is rebuilt, and opens on the daily ones, whenever it is shown.
class QuestUI final : public ui::UiBase {
public:
    void SelectTab(const Ref<ui::UniversalButton>& btn);

private:
    Task<> InitializeInternal() override;
    void OnShow() override;
    void Init();

    Ref<ui::UniversalButton> _dailyBtn, _weeklyBtn;
    Ref<QuestListContainer> _dailyQuestsContainer, _weeklyQuestsContainer;
    Ref<SceneObject> _focus;
    ENGINE_FIELDS(QuestUI, ui::UiBase, _dailyBtn, _weeklyBtn, _dailyQuestsContainer, _weeklyQuestsContainer, _focus)
};

}  // namespace lobby
