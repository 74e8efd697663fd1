#pragma once

#include "frame/configs/level_config.h"

namespace configs {

/// The levels, in their authored order.
class AllLevelsConfig final : public ConfigBase {
public:
    /// Throws when two levels share an id.
    void Initialize() override;

    /// Logs an error and gives null for an unknown id.
    const LevelConfig* GetLevelConfig(int id) const;
    const std::vector<int>& GetAllLevelIds() const { return _levelsIds; }
    bool Exists(int id) const { return _levelsMap.contains(id); }

private:
    std::vector<std::shared_ptr<const LevelConfig>> _levelsInfo;
    OrderedMap<int, const LevelConfig*> _levelsMap;
    std::vector<int> _levelsIds;
    ENGINE_FIELDS(AllLevelsConfig, ConfigBase, _levelsInfo)
};

}  // namespace configs
