/*
 * Starts the daily or weekly quests afresh in the one list that holds both. A respawn notes the
 * day, drops states whose quest has left the config, and replaces each state of its own set with a
 * new one. Neither respawn compares days itself.
 */
#include "progress/quests/quests_state.h"

#include "frame/configs/configs.h"
#include "frame/game_session.h"
#include "frame/utils/time_helper.h"
#include "progress/quests/quests_config.h"
#include "services/analytics/analytics_helper.h"

namespace pp {

void QuestsState::RespawnDailyQuests() {
    _dayOfLastSpawnDaily = helpers::TimeHelper::NowTotalDays();
    Respawn(GameSession::Configs().QuestsConfig().GetDailyQuests(), "daily");
}

void QuestsState::RespawnWeeklyQuests() {
    _dayOfLastSpawnWeekly = helpers::TimeHelper::NowTotalDays();
    Respawn(GameSession::Configs().QuestsConfig().GetWeeklyQuests(), "weekly");
}

std::shared_ptr<QuestStateBase> QuestsState::Find(const std::string& id) const {
    const auto found = std::ranges::find(_quests, id, &QuestStateBase::ConfigId);
    return found == _quests.end() ? nullptr : *found;
}

void QuestsState::Respawn(const std::vector<configs::QuestConfig>& quests, const std::string& type) {
    const configs::QuestsConfig& config = GameSession::Configs().QuestsConfig();
    // The id is looked up in both sets, so a daily respawn keeps the weekly states that are still
    // configured.
    std::erase_if(_quests, [&](const auto& state) { return !config.IsIdValid(state->ConfigId()); });
    for (const configs::QuestConfig& quest : quests) {
        // Removing the old state first keeps one state per id, which Find relies on as it returns
        // the first match.
        std::erase_if(_quests, [&](const auto& state) { return state->ConfigId() == quest.ID(); });
        _quests.push_back(quest.CreateQuestState());
        analytics::AnalyticsHelper::QuestStarted(quest.ID(), type);
    }
}

}  // namespace pp
