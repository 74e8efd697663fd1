#pragma once

#include "engine/core/ordered_map.h"
#include "frame/configs/hero_id.h"

namespace core {
enum class EnemyType : int;
}

namespace pp {

using KilledEnemies = engine::OrderedMap<core::EnemyType, int>;

/// The player's progress on one quest. Every state is told of everything that happens, and each class counts its own
/// kind of happening, also past the target and after the claim. The target and the rewards stay in the config.
class QuestStateBase {
public:
    explicit QuestStateBase(std::string configId = {}) : _configId(std::move(configId)) {}
    virtual ~QuestStateBase() = default;

    const std::string& ConfigId() const { return _configId; }
    int Counter() const { return _counter; }
    bool Claimed() const { return _claimed; }
    void SetClaimed(bool claimed) { _claimed = claimed; }

    virtual void OnGachaClaimed() {}
    virtual void OnAdsWatched() {}
    virtual void OnHeroLevelUp(configs::HeroId /*heroId*/, int /*newLevel*/) {}
    virtual void OnHeroGradeUp(configs::HeroId /*heroId*/, int /*newGrade*/) {}
    virtual void OnCrystalSpend(int /*count*/) {}
    virtual void OnStartSession() {}
    virtual void OnBankPurchase() {}
    virtual void OnMinuteAdded() {}
    virtual void OnCoreLevelPlayed(configs::HeroId /*heroId*/) {}
    virtual void OnEnergySpend(int /*count*/) {}
    virtual void OnLevelWon(int /*levelId*/) {}
    virtual void OnEnemiesKilled(const KilledEnemies& /*killed*/) {}

protected:
    void IncrementCounter(int count);

private:
    std::string _configId;
    int _counter = 0;
    bool _claimed = false;
    ENGINE_RECORD(QuestStateBase, _configId, _counter, _claimed)
};

using IQuestState = const QuestStateBase;

}  // namespace pp
