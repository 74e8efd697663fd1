/*
 * Refuses a quest without a task, and looks quests up by id with the daily list taking precedence
 * over the weekly one.
 */
#include "progress/quests/quests_config.h"

#include "engine/core/register.h"
#include "engine/render/sprite.h"
#include "progress/reward_base.h"

namespace configs {

ENGINE_REGISTER(QuestTaskBase, "Quests.QuestTaskBase")
ENGINE_REGISTER(QuestsConfig, "Quests.QuestsConfig")

void QuestConfig::OnFieldsSet() const {
    // QuestTaskBase() and CreateQuestState() dereference the task unchecked.
    if (!_task) throw engine::DataError("a quest needs a task");
}

const QuestConfig* QuestsConfig::Get(const std::string& id) const {
    return FindEntry(IsDaily(id) ? _daily : _weekly, id, &QuestConfig::ID);
}

}  // namespace configs
