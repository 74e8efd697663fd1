#pragma once

#include <optional>

#include "frame/configs/config_base.h"
#include "skills/framework/skill_id.h"

namespace level_scenarios {
class LevelScenario;
}

namespace core {

class CorePoolingManager;
class TimelineEventBase;
enum class EnemyStatType : int;

/// What defines one level: its script, its scene, how hard it is and what the time bar shows.
class LevelStructure final : public configs::ConfigBase {
public:
    using Timeline = OrderedMap<int, std::shared_ptr<const TimelineEventBase>>;

    struct BossTiming {
        float Progress = 0.f;  // along the time bar
        int Time = 0;
    };

    const std::shared_ptr<const level_scenarios::LevelScenario>& Scenario() const { return _scenario; }
    const AssetKey& GetLevelMap() const { return _levelScene; }
    const OrderedMap<EnemyStatType, float>& EnemyDifficulty() const { return _enemyDifficulty; }
    float TurretsDamageFactor() const { return _turretsDamageFactor; }
    float TitanDamageFactor() const { return _titanDamageFactor; }
    float TitanBossDamageFactor() const { return _titanBossDamageFactor; }
    int CratesCountPerSpawn() const { return _cratesCountPerSpawn; }
    bool IsSkillsRestricted() const { return _isSkillsRestricted; }
    /// Without a list, even a restricted level restricts nothing.
    const std::optional<std::vector<SkillId>>& IncludeSkills() const { return _includeSkills; }
    /// An older form of script that can still be stored. No level plays it.
    const Timeline& DeprecatedTimeline() const { return _waves; }

    using ConfigBase::Initialize;
    void Initialize(OrderedMap<EnemyStatType, float> enemyDifficulty, int cratesCountPerSpawn, bool isSkillsRestricted,
                    std::optional<std::vector<SkillId>> includeSkills, Timeline timeline);

    bool ShowBossesProgress() const { return !_bossTimings.empty() && _levelDuration > 0; }
    /// In seconds, with an allowance for each boss.
    int GetTimelineDuration() const;
    std::vector<BossTiming> GetBossTimings() const;

    /// How many of each enemy the script can ask for at once.
    OrderedMap<std::string, int> PoolTargets() const;
    Task<> InitializePools(CorePoolingManager& poolingManager) const;

private:
    std::shared_ptr<const level_scenarios::LevelScenario> _scenario;
    AssetKey _levelScene;
    OrderedMap<EnemyStatType, float> _enemyDifficulty;
    float _turretsDamageFactor = 1.f;
    float _titanDamageFactor = 1.f;
    float _titanBossDamageFactor = 0.25f;
    int _cratesCountPerSpawn = 0;
    bool _isSkillsRestricted = false;
    std::optional<std::vector<SkillId>> _includeSkills;
    int _levelDuration = 0;
    std::vector<int> _bossTimings;
    Timeline _waves;
    ENGINE_FIELDS(LevelStructure, configs::ConfigBase, _scenario, _levelScene, _enemyDifficulty, _turretsDamageFactor,
                  _titanDamageFactor, _titanBossDamageFactor, _cratesCountPerSpawn, _isSkillsRestricted, _includeSkills,
                  _levelDuration, _bossTimings, _waves)
};

}  // namespace core
