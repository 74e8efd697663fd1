/*
 * Keeps hero records that come into being when first needed, by selecting or unlocking a hero,
 * while plain queries add none. A hero without a record therefore counts as locked.
 */
#include "progress/states/heroes_state.h"

#include <algorithm>

#include "frame/events/common_events.h"

namespace pp {

using configs::HeroId;

void HeroState::LevelUp(int levelsCount) {
    _currentLevelInGrade += levelsCount;
    _currentLevelGlobal += levelsCount;
}

void HeroState::GradeUp() {
    ++_currentGrade;
    // Only the level within the grade starts over. Three levels, a grade and two more levels give
    // grade 1, level 2 in it and 5 overall.
    _currentLevelInGrade = 0;
}

bool HeroesState::IsHeroUnlocked(HeroId heroId) const {
    IHeroState* hero = GetHeroState(heroId);
    return hero && hero->GetIsUnlocked();
}

int HeroesState::UnlockedCount() const {
    return static_cast<int>(std::ranges::count_if(_heroes, &HeroState::GetIsUnlocked));
}

IHeroState* HeroesState::GetHeroState(HeroId heroId) const {
    const auto found = std::ranges::find(_heroes, heroId, &HeroState::Id);
    return found == _heroes.end() ? nullptr : &*found;
}

HeroState* HeroesState::GetHeroState(HeroId heroId) {
    // Casting const away is allowed because this object is itself not const; the search is thus
    // written once.
    return const_cast<HeroState*>(std::as_const(*this).GetHeroState(heroId));
}

HeroState& HeroesState::GetOrCreateHeroState(HeroId heroId) {
    HeroState* hero = GetHeroState(heroId);
    // A new record starts locked, at grade 0 and level 0.
    return hero ? *hero : _heroes.emplace_back(heroId);
}

void HeroesState::UnlockHero(HeroId heroId) {
    GetOrCreateHeroState(heroId).SetIsUnlocked(true);
    events::GlobalEventManager::Publish(events::HeroUnlockedEvent{heroId});
}

}  // namespace pp
