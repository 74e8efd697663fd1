/*
 * Gives each kind of happening that a quest can count a small class of its own. Each class
 * overrides one handler of QuestStateBase and inherits the empty ones for the rest, so it can be
 * told of everything and still react to one kind alone. The plain kinds add 1 or the reported
 * amount straight away, and need nothing but a config id. The others also keep a hero, level,
 * grade or enemy type as a field, and compare it with the happening before they count.
 */
#pragma once

#include "progress/quests/quest_state_base.h"

namespace pp {

// The kinds of quest state. Saved games name them, so they keep their names.

class QuestStateClaimGacha final : public QuestStateBase {
public:
    using QuestStateBase::QuestStateBase;
    void OnGachaClaimed() override { IncrementCounter(1); }
    ENGINE_FIELDS(QuestStateClaimGacha, QuestStateBase)
};

class QuestStateWatchAds final : public QuestStateBase {
public:
    using QuestStateBase::QuestStateBase;
    void OnAdsWatched() override { IncrementCounter(1); }
    ENGINE_FIELDS(QuestStateWatchAds, QuestStateBase)
};

class QuestStateHeroLevelup final : public QuestStateBase {
public:
    using QuestStateBase::QuestStateBase;
    // Both arguments are ignored: one hero going from 2 to 3 and another from 7 to 8 add 1 each.
    // QuestStateHeroAchieveLevel is the kind that looks at them.
    void OnHeroLevelUp(configs::HeroId, int) override { IncrementCounter(1); }
    ENGINE_FIELDS(QuestStateHeroLevelup, QuestStateBase)
};

class QuestStateHeroGradeUp final : public QuestStateBase {
public:
    using QuestStateBase::QuestStateBase;
    void OnHeroGradeUp(configs::HeroId, int) override { IncrementCounter(1); }
    ENGINE_FIELDS(QuestStateHeroGradeUp, QuestStateBase)
};

class QuestStateSpendCrystal final : public QuestStateBase {
public:
    using QuestStateBase::QuestStateBase;
    // Counts the amount and not the number of times: spending 30 and then 20 brings a fresh
    // counter to 50.
    void OnCrystalSpend(int count) override { IncrementCounter(count); }
    ENGINE_FIELDS(QuestStateSpendCrystal, QuestStateBase)
};

class QuestStateStartSession final : public QuestStateBase {
public:
    using QuestStateBase::QuestStateBase;
    void OnStartSession() override { IncrementCounter(1); }
    ENGINE_FIELDS(QuestStateStartSession, QuestStateBase)
};

class QuestStatePurchaseBank final : public QuestStateBase {
public:
    using QuestStateBase::QuestStateBase;
    void OnBankPurchase() override { IncrementCounter(1); }
    ENGINE_FIELDS(QuestStatePurchaseBank, QuestStateBase)
};

class QuestStateSpendIngameMinutes final : public QuestStateBase {
public:
    using QuestStateBase::QuestStateBase;
    void OnMinuteAdded() override { IncrementCounter(1); }
    ENGINE_FIELDS(QuestStateSpendIngameMinutes, QuestStateBase)
};

class QuestStatePlayCoreLevel final : public QuestStateBase {
public:
    using QuestStateBase::QuestStateBase;
    // The hero is ignored here, unlike in QuestStatePlayCoreLevelWithHero.
    void OnCoreLevelPlayed(configs::HeroId) override { IncrementCounter(1); }
    ENGINE_FIELDS(QuestStatePlayCoreLevel, QuestStateBase)
};

class QuestStateSpendEnergy final : public QuestStateBase {
public:
    using QuestStateBase::QuestStateBase;
    // Counts by amount, as crystals do: one call with 5 adds 5.
    void OnEnergySpend(int count) override { IncrementCounter(count); }
    ENGINE_FIELDS(QuestStateSpendEnergy, QuestStateBase)
};

/// Counts each level-up of one hero to the target level or beyond.
class QuestStateHeroAchieveLevel final : public QuestStateBase {
public:
    // The constructor below suppresses the implicit default one, so it is asked for by name. A
    // state built this way has an empty config id and a target level of 0 until its fields are
    // filled.
    QuestStateHeroAchieveLevel() = default;
    QuestStateHeroAchieveLevel(std::string configId, configs::HeroId heroId, int targetLevel)
        : QuestStateBase(std::move(configId)), _targetHeroId(heroId), _targetLevel(targetLevel) {}

    void OnHeroLevelUp(configs::HeroId heroId, int newLevel) override;

private:
    configs::HeroId _targetHeroId{};
    // Copied from the task when the state is created. A changed target in the config therefore
    // reaches a quest only when a respawn creates its state anew.
    int _targetLevel = 0;
    ENGINE_FIELDS(QuestStateHeroAchieveLevel, QuestStateBase, _targetHeroId, _targetLevel)
};

/// Counts each grade-up of one hero to the target grade or beyond.
class QuestStateHeroAchieveGrade final : public QuestStateBase {
public:
    QuestStateHeroAchieveGrade() = default;
    QuestStateHeroAchieveGrade(std::string configId, configs::HeroId heroId, int targetGrade)
        : QuestStateBase(std::move(configId)), _targetHeroId(heroId), _targetGrade(targetGrade) {}

    // A grade above the target counts too, so a hero who jumps past the target grade is not
    // missed.
    void OnHeroGradeUp(configs::HeroId heroId, int newGrade) override;

private:
    configs::HeroId _targetHeroId{};
    int _targetGrade = 0;
    ENGINE_FIELDS(QuestStateHeroAchieveGrade, QuestStateBase, _targetHeroId, _targetGrade)
};

/// Counts the levels played with one hero. No task creates it, but a saved game may hold one.
class QuestStatePlayCoreLevelWithHero final : public QuestStateBase {
public:
    QuestStatePlayCoreLevelWithHero() = default;
    // The hero id comes first here and the config id second, the other way round from the other
    // states with a target.
    QuestStatePlayCoreLevelWithHero(configs::HeroId heroId, std::string configId)
        : QuestStateBase(std::move(configId)), _heroId(heroId) {}

    void OnCoreLevelPlayed(configs::HeroId heroId) override;

private:
    configs::HeroId _heroId{};
    ENGINE_FIELDS(QuestStatePlayCoreLevelWithHero, QuestStateBase, _heroId)
};

/// Counts the wins of one level.
class QuestStateLevelWin final : public QuestStateBase {
public:
    QuestStateLevelWin() = default;
    QuestStateLevelWin(std::string configId, int targetLevelId)
        : QuestStateBase(std::move(configId)), _targetLevelId(targetLevelId) {}

    void OnLevelWon(int levelId) override;

private:
    // Compared for equality, so winning a later level does not count in place of this one.
    int _targetLevelId = 0;
    ENGINE_FIELDS(QuestStateLevelWin, QuestStateBase, _targetLevelId)
};

/// Counts the kills of one class of enemy.
class QuestStateKillEnemies final : public QuestStateBase {
public:
    QuestStateKillEnemies() = default;
    QuestStateKillEnemies(std::string configId, core::EnemyType type)
        : QuestStateBase(std::move(configId)), _type(type) {}

    void OnEnemiesKilled(const KilledEnemies& killed) override;

private:
    // The base header declares the enum with int beneath it, which is enough to store a value here
    // without including the list of enemy types.
    core::EnemyType _type{};
    ENGINE_FIELDS(QuestStateKillEnemies, QuestStateBase, _type)
};

}  // namespace pp
