#pragma once

#include <string>
#include <utility>
#include <vector>

namespace analytics {

/// Where the running level stands.
struct FightFacts {
    int LevelId = 0;
    /// The level timer's total elapsed seconds.
    float TimelineSeconds = 0;
    /// Real seconds since the level started.
    float RealSeconds = 0;
    /// The experience bar's step, and the gems collected.
    int ExpLevel = 0;
    float Exp = 0;
    int EnemiesKilled = 0;
    int BossesSpawned = 0;
    /// 0 without bosses.
    int BossHealthPercent = 0;
    int Coins = 0;
    int IdleResources = 0;
    int Revives = 0;
    /// The names and levels of the player's upgradeable skills, in the order in which they were picked.
    std::vector<std::pair<std::string, int>> Skills;
};

/// What the fight events need to know. The level implements it and hands itself to `AnalyticsHelper::SetFightSource`.
class IFightSource {
public:
    virtual bool IsFighting() const = 0;
    virtual FightFacts DescribeFight() const = 0;
    /// The player's level in the skill with that id number.
    virtual int SkillLevel(int skillId) const = 0;

protected:
    ~IFightSource() = default;
};

}  // namespace analytics
