#pragma once

#include "frame/configs/config_base.h"

namespace core {
class LevelStructure;
}

namespace configs {

/// An optional aim of a level. Its id is the name of the scenario goal that completes it.
class LevelTask final {
public:
    const std::string& ID() const { return _id; }
    const configs::Rewards& Rewards() const { return _rewards; }
    const std::string& Name() const { return _name; }

private:
    std::string _id;
    configs::Rewards _rewards;
    std::string _name;
    ENGINE_RECORD(LevelTask, _id, _rewards, _name)
};

/// A level as the lobby knows it. What happens in it is loaded only when it is played.
class LevelConfig final {
public:
    int Id() const { return _id; }
    const OrderedMap<int, LevelTask>& GetAllTasks() const { return _tasks; }
    /// Throws for an index that the level lacks.
    const LevelTask& GetTask(int index) const;
    Task<std::shared_ptr<core::LevelStructure>> GetLevelStructure() const;
    /// Levels have no icons of their own.
    configs::Icon Icon() const { return nullptr; }

private:
    int _id = 0;
    AssetKey _reference;
    OrderedMap<int, LevelTask> _tasks;
    ENGINE_RECORD(LevelConfig, _id, _reference, _tasks)
};

}  // namespace configs
