#pragma once

#include <deque>

#include "frame/configs/hero_id.h"

namespace pp {

/// How far one hero has come. Grades and levels count from 0.
class HeroState final {
public:
    explicit HeroState(configs::HeroId id) : _id(id) {}
    HeroState() = default;

    configs::HeroId Id() const { return _id; }
    bool GetIsUnlocked() const { return _isUnlocked; }
    int GetCurrentGrade() const { return _currentGrade; }
    int GetCurrentLevelInGrade() const { return _currentLevelInGrade; }
    /// The levels gained over all grades.
    int GetCurrentLevelGlobal() const { return _currentLevelGlobal; }

    void SetIsUnlocked(bool value) { _isUnlocked = value; }
    void LevelUp(int levelsCount);
    void GradeUp();
    void MigrateCurrentGrade(int val) { _currentGrade = val; }
    void MigrateCurrentLevelInGrade(int val) { _currentLevelInGrade = val; }

private:
    configs::HeroId _id{};
    bool _isUnlocked = false;
    int _currentGrade = 0;
    int _currentLevelInGrade = 0;
    int _currentLevelGlobal = 0;
    ENGINE_RECORD(HeroState, _id, _isUnlocked, _currentGrade, _currentLevelInGrade, _currentLevelGlobal)
};

using IHeroState = const HeroState;

/// The player's heroes and the selected one. Records are never removed and keep their addresses.
class HeroesState final {
public:
    configs::HeroId CurrentHeroId() const { return _currentHeroId; }
    const std::deque<HeroState>& Heroes() const { return _heroes; }
    IHeroState* GetCurrentHeroState() const { return GetHeroState(_currentHeroId); }
    bool IsHeroUnlocked(configs::HeroId heroId) const;
    int UnlockedCount() const;
    /// Null for a hero without a record.
    IHeroState* GetHeroState(configs::HeroId heroId) const;
    HeroState* GetHeroState(configs::HeroId heroId);

    HeroState& GetOrCreateHeroState(configs::HeroId heroId);
    /// Announces the hero even if it was unlocked before.
    void UnlockHero(configs::HeroId heroId);
    /// Unlike the next one, makes sure that the hero has a record.
    void SetCurrentHero(configs::HeroId heroId) { _currentHeroId = GetOrCreateHeroState(heroId).Id(); }
    void SetCurrentHeroId(configs::HeroId heroId) { _currentHeroId = heroId; }

private:
    configs::HeroId _currentHeroId{};
    std::deque<HeroState> _heroes;
    ENGINE_RECORD(HeroesState, _currentHeroId, _heroes)
};

using IHeroesState = const HeroesState;

}  // namespace pp
