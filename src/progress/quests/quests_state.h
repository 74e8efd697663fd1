#pragma once

#include <cstdint>
#include <memory>

#include "progress/quests/quest_state_base.h"

namespace configs {
class QuestConfig;
}

namespace pp {

/// The states of the active daily and weekly quests, in one list. They are shared because a respawn replaces states
/// that a screen may still be showing.
class QuestsState final {
public:
    std::int64_t GetDayOfLastSpawnDaily() const { return _dayOfLastSpawnDaily; }
    std::int64_t GetDayOfLastSpawnWeekly() const { return _dayOfLastSpawnWeekly; }
    std::vector<std::shared_ptr<IQuestState>> GetAllQuests() const { return {_quests.begin(), _quests.end()}; }
    /// Null for a quest that is not active.
    std::shared_ptr<IQuestState> GetQuest(const std::string& id) const { return Find(id); }

    std::shared_ptr<QuestStateBase> GetQuestInternal(const std::string& id) { return Find(id); }
    std::vector<std::shared_ptr<QuestStateBase>> GetAllQuestsInternal() { return _quests; }
    /// Each starts its own set afresh, and drops the states of quests that are no longer configured.
    void RespawnDailyQuests();
    void RespawnWeeklyQuests();

    void OnFieldsSet() { std::erase(_quests, nullptr); }

private:
    std::shared_ptr<QuestStateBase> Find(const std::string& id) const;
    void Respawn(const std::vector<configs::QuestConfig>& quests, const std::string& type);

    std::int64_t _dayOfLastSpawnDaily = 0;
    std::int64_t _dayOfLastSpawnWeekly = 0;
    std::vector<std::shared_ptr<QuestStateBase>> _quests;
    ENGINE_RECORD(QuestsState, _dayOfLastSpawnDaily, _dayOfLastSpawnWeekly, _quests)
};

using IQuestsState = const QuestsState;

}  // namespace pp
