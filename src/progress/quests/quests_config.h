#pragma once

#include "frame/configs/config_base.h"

namespace pp {
class QuestStateBase;
}

namespace configs {

/// What a quest counts, and up to what.
class QuestTaskBase {
public:
    virtual ~QuestTaskBase() = default;

    int Count() const { return _count; }
    virtual std::shared_ptr<pp::QuestStateBase> CreateQuestState(const std::string& configId) const = 0;

private:
    int _count = 0;
    ENGINE_RECORD(QuestTaskBase, _count)
};

/// One quest. Its id is also the key of its saved state.
class QuestConfig final {
public:
    const std::string& ID() const { return _id; }
    /// The text key of the title.
    std::string Name() const { return "quest." + _id; }
    const configs::Icon& Icon() const { return _icon; }
    const configs::Rewards& Rewards() const { return _rewards; }
    const configs::QuestTaskBase& QuestTaskBase() const { return *_task; }
    std::shared_ptr<pp::QuestStateBase> CreateQuestState() const { return _task->CreateQuestState(_id); }

    void OnFieldsSet() const;

private:
    std::string _id;
    std::shared_ptr<const configs::QuestTaskBase> _task;
    configs::Rewards _rewards;
    configs::Icon _icon;
    ENGINE_RECORD(QuestConfig, _id, _task, _rewards, _icon)
};

/// The daily and the weekly quests, each in the order in which they are shown.
class QuestsConfig final : public ConfigBase {
public:
    /// Null for an unknown id.
    const QuestConfig* Get(const std::string& id) const;
    bool IsIdValid(const std::string& id) const { return Get(id) != nullptr; }
    bool IsDaily(const std::string& id) const { return FindEntry(_daily, id, &QuestConfig::ID) != nullptr; }
    const std::vector<QuestConfig>& GetDailyQuests() const { return _daily; }
    const std::vector<QuestConfig>& GetWeeklyQuests() const { return _weekly; }

private:
    std::vector<QuestConfig> _daily;
    std::vector<QuestConfig> _weekly;
    ENGINE_FIELDS(QuestsConfig, ConfigBase, _daily, _weekly)
};

}  // namespace configs
