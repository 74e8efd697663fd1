#pragma once

#include <optional>
#include <vector>

#include "frame/prelude.h"
#include "progress/price.h"
#include "skills/framework/skill_analytics.h"

namespace core {

class Skills;

/// The skill economy of one level: what may be offered, the draws for level-ups and boss crates, the price of a
/// re-roll, and the level-ups that still wait for their choice.
class SkillManager final : public Object {
public:
    explicit SkillManager(std::vector<SkillId> skills) : _allSkills(std::move(skills)) {}

    /// Needs the level's structure. Ends when the skills' icons are loaded.
    Task<> Initialize();

    bool IsSkillAvailable(SkillId id) const;
    SkillAnalytics& Analytics() { return _analytics.value(); }

    /// One offer, which may be empty. `hasSkillsToChange` tells whether a re-roll could show other skills.
    std::vector<SkillId> GetSkillsToSelect(const Skills& skills, bool& hasSkillsToChange) const;
    /// A super skill if one is ready, then up to `count` upgrades; a skill is listed once for each level it gains.
    std::vector<SkillId> GetBossCrateSkills(const Skills& skills, int count) const;

    /// Raises an owned skill by `levelUpsCount`, or adds a new one at that level; either stops at its last level.
    Task<> TryAddOrUpgradeSkill(Ref<Skills> skills, SkillId id, int levelUpsCount, bool ignoreRequirements);
    Task<> AddSkill(Ref<Skills> skills, SkillId id, int level, bool ignoreRequirements);

    /// One step of experience was reached.
    void OnGemsCollected();
    void TryShowSelectSkill();
    /// Holds the choice back; the steps that are reached meanwhile go to one popup at the last release.
    void IncrementPendingMagnets() { ++_magnetPendingCount; }
    void DecrementPendingMagnets();

    command_processor::Price GetPriceForSkillChange() const;
    void OnChangeSkills() { ++_changingSkillsAttempts; }

    static bool IsActiveSkill(SkillId id);
    static bool IsUpgradeableInCore(SkillId id);
    static int MaxLevelOf(SkillId id);
    static bool IsSuperSkill(SkillId id);
    static SkillId TakeRandomItemFromList(std::vector<SkillId>& list);

private:
    std::vector<SkillId> GetCandidates(const Skills& skills) const;

    std::vector<SkillId> _availableSkills;
    std::vector<SkillId> _allSkills;
    int _changingSkillsAttempts = 1;
    std::optional<SkillAnalytics> _analytics;
    int _levelUpCount = 0;
    int _magnetPendingCount = 0;
};

}  // namespace core
