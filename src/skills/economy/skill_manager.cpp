/*
 * Decides which skills a level can offer and when the choice appears. Initialize filters the full
 * list down to the available skills, and both the level-up offers and the boss crates draw from
 * that list. Adding a skill that replaces others shrinks it for the rest of the level. Level-ups
 * are counted apart from the draws and handed to the action queue as one batch when nothing holds
 * them back.
 */
#include "skills/economy/skill_manager.h"

#include "battle/core.h"
#include "battle/core_constants.h"
#include "battle/level/level_structure.h"
#include "battle/managers/core_action_queue_manager.h"
#include "engine/render/sprite.h"
#include "frame/configs/hero_config.h"
#include "frame/engine/asset_helper.h"
#include "frame/engine/random.h"
#include "frame/utils/collection_extensions.h"
#include "progress/heroes_helper.h"
#include "skills/framework/skill_config_base.h"
#include "skills/framework/skills.h"

namespace core {

namespace {

using utils::ListExtensions;
using SkillIds = std::vector<SkillId>;

template <class Predicate>
SkillIds Where(const SkillIds& ids, Predicate predicate) {
    SkillIds kept;
    std::ranges::copy_if(ids, std::back_inserter(kept), predicate);
    return kept;
}

/// A hero's own skill is open to that hero in every level; the others are up to the level.
bool MayBeOffered(SkillId id) {
    const SkillConfigBase& config = SkillConfigBase::Of(id);
    if (!config.IsUpgradeableInCore()) return false;
    // Hero skills return here, so a level's include list neither blocks them nor opens them to
    // another hero.
    if (!config.IsOnlyForHeroes().empty()) {
        return ListExtensions::Contains(config.IsOnlyForHeroes(), helpers::HeroesHelper::GetSelectedHeroConfig().Id());
    }
    const LevelStructure& level = Core::Instance().LevelStructure();
    // The include list counts only when the level is restricted and actually has one; otherwise
    // everything passes.
    return !level.IsSkillsRestricted() || !level.IncludeSkills() ||
           ListExtensions::Contains(*level.IncludeSkills(), id);
}

/// The candidates that one place of an offer draws from, given its chance of a weapon.
SkillIds ChooseKind(const SkillIds& candidates, float activeChance) {
    const SkillIds actives = Where(candidates, SkillManager::IsActiveSkill);
    // A negative chance means no preference. The other two cases leave just one kind to choose
    // from, so filtering could only yield the same list or an empty one, and the caller needs at
    // least one item.
    if (activeChance < 0.f || actives.empty() || actives.size() == candidates.size()) return candidates;
    // With a chance of 0.7, about seven draws in ten come from the actives and the rest from the
    // other skills.
    if (Core::Instance().Random().NextDouble() <= double{activeChance}) return actives;
    return Where(candidates, std::not_fn(SkillManager::IsActiveSkill));
}

}  // namespace

Task<> SkillManager::Initialize() {
    _availableSkills = Where(_allSkills, MayBeOffered);
    // Analytics() throws until this has run.
    _analytics.emplace(_allSkills);
    // Icons are loaded for the full list, not just the available skills, one at a time; a skill
    // without a first level is passed over.
    for (const SkillId id : _allSkills) {
        if (const SkillData* first = SkillConfigBase::Of(id).GetLevel(1)) {
            co_await helpers::AssetHelper::LoadAssetAsyncByRef<const engine::Sprite>(first->Icon(), Core::Cts());
        }
    }
}

bool SkillManager::IsSkillAvailable(SkillId id) const {
    return ListExtensions::Contains(_availableSkills, id);
}

SkillIds SkillManager::GetCandidates(const Skills& skills) const {
    const CoreConstants& constants = Core::Instance().Constants();
    const bool canSelectActive = skills.SelectedActiveSkillsCount() < constants.ActiveSkillSlotsCount;
    const bool canSelectPassive = skills.SelectedPassiveSkillsCount() < constants.PassiveSkillSlotsCount;
    return Where(_availableSkills, [&](SkillId id) {
        // The slot limit stops only new ordinary skills. With every active slot taken, an owned
        // active can still be raised and a super skill can still appear, but an unowned active is
        // dropped.
        const bool hasSlot =
            skills.SkillExists(id) || IsSuperSkill(id) || (IsActiveSkill(id) ? canSelectActive : canSelectPassive);
        return hasSlot && skills.GetLevelOfSkill(id) < MaxLevelOf(id) &&
               SkillConfigBase::Of(id).IsRequirementsChecked(skills);
    });
}

SkillIds SkillManager::GetSkillsToSelect(const Skills& skills, bool& hasSkillsToChange) const {
    const CoreConstants& constants = Core::Instance().Constants();
    SkillIds candidates = GetCandidates(skills);
    // With exactly as many candidates as places, a re-roll would bring back the same skills, so
    // only a larger number counts.
    hasSkillsToChange = std::ssize(candidates) > constants.SkillsToSelectCount;

    SkillIds offer;
    // Once the hero has more actives than this limit, the chances are ignored and every candidate
    // is equally likely.
    if (skills.SelectedActiveSkillsCount() > constants.MaxActiveSlotsToUseProb) {
        while (!candidates.empty() && std::ssize(offer) < constants.SkillsToSelectCount) {
            offer.push_back(TakeRandomItemFromList(candidates));
        }
        return offer;
    }
    for (const float activeChance : constants.ActiveSkillProbForSlots) {
        if (candidates.empty()) break;
        SkillIds kind = ChooseKind(candidates, activeChance);
        offer.push_back(TakeRandomItemFromList(kind));
        // `kind` is a copy, so the pick must also leave `candidates`, or a later place could offer
        // it again.
        std::erase(candidates, offer.back());
    }
    return offer;
}

SkillIds SkillManager::GetBossCrateSkills(const Skills& skills, int count) const {
    SkillIds result;
    SkillIds supers = Where(_availableSkills, [&](SkillId id) {
        return !skills.SkillExists(id) && IsSuperSkill(id) && SkillConfigBase::Of(id).IsRequirementsChecked(skills);
    });
    // This super comes on top of `count`. The draw takes it out of `supers`, so just the remaining
    // ones join the cycle below.
    if (!supers.empty()) result.push_back(TakeRandomItemFromList(supers));

    SkillIds cycle = Where(_availableSkills, [&](SkillId id) {
        return !IsSuperSkill(id) && skills.SkillExists(id) && skills.GetLevelOfSkill(id) < MaxLevelOf(id);
    });
    cycle.insert(cycle.end(), supers.begin(), supers.end());

    const int mostOfOneSkill = Core::Instance().Constants().MaxSkillUpgradesInBossCrate;
    auto next = cycle.begin();
    // Upgrades are dealt in turn: a cycle of A and B with a count of 3 gives A, B, A. The result
    // is shorter than `count` when the cycle runs dry.
    for (int i = 0; i < count && !cycle.empty(); ++i) {
        const SkillId id = result.emplace_back(*next);
        const auto times = std::ranges::count(result, id);
        // A skill leaves the cycle at the crate's limit or at its last level, whichever comes
        // first. At level 3 of 5 with a limit of 3, it is spent after two entries, since 2 + 3 is
        // 5.
        const bool isSpent = times == mostOfOneSkill || times + skills.GetLevelOfSkill(id) == MaxLevelOf(id);
        // Erasing invalidates the old position, so the one it returns must be used. It already
        // points at the next skill.
        next = isSpent ? cycle.erase(next) : next + 1;
        if (next == cycle.end()) next = cycle.begin();
    }
    return result;
}

Task<> SkillManager::TryAddOrUpgradeSkill(Ref<Skills> skills, SkillId id, int levelUpsCount, bool ignoreRequirements) {
    if (id == SkillId::None || skills->TryUpgradeSkill(id, levelUpsCount)) co_return;
    co_await AddSkill(skills, id, levelUpsCount, ignoreRequirements);
}

Task<> SkillManager::AddSkill(Ref<Skills> skills, SkillId id, int level, bool ignoreRequirements) {
    const SkillConfigBase& config = SkillConfigBase::Of(id);
    // Requirements are checked before anything is removed, because a replaced skill may itself be
    // one of them.
    if (!ignoreRequirements && !config.IsRequirementsChecked(*skills)) co_return;
    for (const SkillId replaced : config.ReplacesSkills()) {
        skills->RemoveSkill(replaced);
        // Taken out of the available list as well, so that a replaced skill cannot be offered
        // again.
        std::erase(_availableSkills, replaced);
    }
    co_await skills->AddSkill(id, std::min(level, config.MaxLevel()));
}

void SkillManager::OnGemsCollected() {
    ++_levelUpCount;
    TryShowSelectSkill();
}

void SkillManager::TryShowSelectSkill() {
    // Returning here keeps the count, so the waiting level-ups are shown by a later call.
    if (_levelUpCount == 0 || _magnetPendingCount > 0 || !Core::IsInBattleState() || Core::Cts().IsCancelled()) return;
    // Resetting the count as it is passed on keeps a level-up from being queued twice. Three
    // waiting steps become one action with a count of 3.
    Core::Instance().ActionQueueManager().AddAction(Make<SelectSkillAction>(std::exchange(_levelUpCount, 0)));
}

void SkillManager::DecrementPendingMagnets() {
    if (--_magnetPendingCount <= 0) TryShowSelectSkill();
}

command_processor::Price SkillManager::GetPriceForSkillChange() const {
    const command_processor::Price& first = Core::Instance().Constants().SelectSkillPrice;
    // The multiplier starts at 1 and grows with each re-roll in the level, across popups: a base
    // price of 10 gives 10, then 20, then 30.
    return {first.ItemId(), first.Count() * _changingSkillsAttempts};
}

bool SkillManager::IsActiveSkill(SkillId id) {
    return SkillConfigBase::Of(id).SkillType() == SkillType::Active;
}

bool SkillManager::IsUpgradeableInCore(SkillId id) {
    return SkillConfigBase::Of(id).IsUpgradeableInCore();
}

int SkillManager::MaxLevelOf(SkillId id) {
    return SkillConfigBase::Of(id).MaxLevel();
}

bool SkillManager::IsSuperSkill(SkillId id) {
    return SkillConfigBase::Of(id).IsSuperSkill();
}

SkillId SkillManager::TakeRandomItemFromList(SkillIds& list) {
    // The list must not be empty. The chosen item is removed from the caller's list, which is what
    // keeps repeated draws free of duplicates.
    const int index = Core::Instance().Random().NextRange(0, static_cast<int>(list.size()));
    return ListExtensions::PullOut(list, static_cast<std::size_t>(index));
}

}  // namespace core
