/*
 * Combines hero configs with the player's saved heroes to give stats, next steps and what can be
 * afforded. Most lookups go through GetHeroConfig for the configured side and StateOf for the
 * saved side, and the saved grade and level serve as indexes into the config. Affordability is
 * left to the preconditions of the purchase and upgrade commands, which are checked but not
 * executed here.
 */
#include "progress/heroes_helper.h"

#include "frame/configs/all_heroes_config.h"
#include "frame/configs/configs.h"
#include "frame/game_session.h"
#include "progress/commands/hero_commands.h"
#include "progress/player_progress.h"
#include "progress/requirement_checks.h"

namespace helpers {

using configs::HeroId;
using configs::HeroStats;

namespace {

// Returns a copy, so changes to it never reach the saved game. A hero without a record gets a
// fresh state, which spares the callers a null check.
pp::HeroState StateOf(HeroId heroId) {
    pp::IHeroState* state = GameSession::PlayerProgress().HeroesState().GetHeroState(heroId);
    return state ? *state : pp::HeroState(heroId);
}

template <class Step>
const Step* StepAfter(const std::vector<Step>& steps, int index) {
    // With 3 steps, index 1 gives the last step, while index 2 gives 3, which is past the end, and
    // so null.
    const auto next = static_cast<std::size_t>(index) + 1;
    return next < steps.size() ? &steps[next] : nullptr;
}

}  // namespace

const configs::HeroConfig& HeroesHelper::GetHeroConfig(HeroId heroId) {
    const configs::HeroConfig* config = GameSession::Configs().AllHeroes().GetHeroConfig(heroId);
    // Throwing here lets the other methods use the config by reference without checking it.
    if (!config) throw std::invalid_argument("No config for hero " + engine::EnumName(heroId));
    return *config;
}

const configs::HeroConfig& HeroesHelper::GetSelectedHeroConfig() {
    return GetHeroConfig(GameSession::PlayerProgress().HeroesState().CurrentHeroId());
}

configs::ItemId HeroesHelper::GetHeroCardId(HeroId heroId) {
    switch (heroId) {
        case HeroId::Rifleman:
            return configs::ItemId::HeroCardRifleman;
        case HeroId::Sniper:
            return configs::ItemId::HeroCardSniper;
        case HeroId::Melee:
            return configs::ItemId::HeroCardMelee;
        case HeroId::Shotgun:
            return configs::ItemId::HeroCardShotgun;
        // A new hero needs its own case above, or asking for its card throws.
        default:
            throw std::invalid_argument("heroId: " + engine::EnumName(heroId) + " has no card");
    }
}

std::pair<HeroStats, HeroStats> HeroesHelper::GetHeroStats(HeroId heroId) {
    // The first of the pair is level 0 of grade 0, the second the saved position. A saved grade or
    // level beyond the config makes at() throw.
    return {GetHeroConfig(heroId).Grades().at(0).Levels().at(0).Stats,
            GetCurrentGrade(heroId).Levels().at(StateOf(heroId).GetCurrentLevelInGrade()).Stats};
}

std::pair<HeroStats, HeroStats> HeroesHelper::GetSelectedHeroStats() {
    return GetHeroStats(GetSelectedHeroConfig().Id());
}

const configs::HeroGradeConfig& HeroesHelper::GetCurrentGrade(HeroId heroId) {
    return GetHeroConfig(heroId).Grades().at(StateOf(heroId).GetCurrentGrade());
}

const configs::HeroLevelConfig* HeroesHelper::GetNextLevel(HeroId heroId) {
    // Looks only within the current grade, since the saved level is counted from the start of its
    // grade.
    return StepAfter(GetCurrentGrade(heroId).Levels(), StateOf(heroId).GetCurrentLevelInGrade());
}

const configs::HeroGradeConfig* HeroesHelper::GetNextGrade(HeroId heroId) {
    return StepAfter(GetHeroConfig(heroId).Grades(), StateOf(heroId).GetCurrentGrade());
}

bool HeroesHelper::IsHeroUpgradeAvailable(HeroId heroId) {
    using namespace command_processor;
    // A hero that can be unlocked for a price is judged by that purchase alone; its levels and
    // grades are not looked at.
    if (RequirementChecks::IsHeroUnlockableForPrice(heroId) == PreconditionResult::Ok) {
        return PurchaseUnlockHeroCommand(heroId).Check();
    }
    // The level comes first: a grade is considered only when the current one has no level left,
    // even if the player could pay for the grade but not for the level.
    if (const auto* level = GetNextLevel(heroId)) return HeroLevelUpCommand(heroId, level->UpgradePrice, 1).Check();
    const auto* grade = GetNextGrade(heroId);
    return grade && HeroGradeUpCommand(heroId, grade->UpgradePrice()).Check();
}

std::optional<configs::HeroId> HeroesHelper::FindPurchasableHero() {
    for (const configs::HeroConfig& hero : GameSession::Configs().AllHeroes().Heroes()) {
        // The command's full preconditions decide, and the order of the config decides which hero
        // wins when several qualify.
        if (command_processor::PurchaseUnlockHeroCommand(hero.Id()).Check()) return hero.Id();
    }
    return std::nullopt;
}

}  // namespace helpers
