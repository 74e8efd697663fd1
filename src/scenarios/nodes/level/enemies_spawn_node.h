#pragma once

#include <string>
#include <vector>

namespace level_scenarios {

struct DeclaredEnemies {
    std::string Id;
    int Count = 0;
};

/// A node that may create enemies. The level asks these before the battle, to fill its pools.
class IEnemiesSpawnNode {
public:
    virtual std::vector<DeclaredEnemies> GetEnemies() const = 0;
    /// True for density spawning, whose counts are weights rather than heads.
    virtual bool SpawnsByDensity() const { return false; }

protected:
    ~IEnemiesSpawnNode() = default;
};

}  // namespace level_scenarios
