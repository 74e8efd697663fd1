/*
 * Fills the daily and weekly quest lists and switches between them. Init builds both lists from
 * the configs and the player's quest states, then selects the daily tab; it runs at initialization
 * and again on each show, so rows follow quests that were respawned in between.
 */
#include "progress/quests/quest_ui.h"

#include "engine/core/register.h"
#include "frame/configs/configs.h"
#include "progress/player_progress.h"
#include "progress/quests/quest_slot.h"
#include "progress/quests/quests_config.h"
#include "ui/widgets/universal_button.h"

namespace lobby {

ENGINE_REGISTER(QuestListContainer)
ENGINE_REGISTER(QuestUI)

void QuestListContainer::Initialize(const std::vector<configs::QuestConfig>& configs) {
    SceneObject& holder = *_slotTemplate->Node().Parent();
    for (SceneObject* row : holder.Children()) {
        row->SetActive(false);
        // The template is itself a child of the holder. It is only hidden, since the new rows are
        // copied from it.
        if (row != &_slotTemplate->Node()) row->Destroy();
    }
    for (const configs::QuestConfig& config : configs) {
        if (const auto state = GameSession::PlayerProgress().QuestsState().GetQuest(config.ID())) {
            Instantiate(_slotTemplate, {.Parent = holder, .Active = true})->Initialize(*state);
        }
    }
}

Task<> QuestUI::InitializeInternal() {
    Init();
    co_return;
}

void QuestUI::OnShow() {
    UiBase::OnShow();
    Init();
}

void QuestUI::Init() {
    // The callback copies the tab, because the loop variable is a reference that ends with each
    // pass.
    for (const auto& tab : {_dailyBtn, _weeklyBtn}) tab->SetCallback({this, [this, tab] { SelectTab(tab); }});
    const configs::QuestsConfig& quests = GameSession::Configs().QuestsConfig();
    _dailyQuestsContainer->Initialize(quests.GetDailyQuests());
    _weeklyQuestsContainer->Initialize(quests.GetWeeklyQuests());
    SelectTab(_dailyBtn);
}

void QuestUI::SelectTab(const Ref<ui::UniversalButton>& btn) {
    btn == _dailyBtn ? _dailyQuestsContainer->Show() : _dailyQuestsContainer->Hide();
    btn == _weeklyBtn ? _weeklyQuestsContainer->Show() : _weeklyQuestsContainer->Hide();
    _focus->SetPosition(btn->Node().Position());
}

}  // namespace lobby
