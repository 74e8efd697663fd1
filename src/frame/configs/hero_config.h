/*
 * Nests the progression of a hero: the hero holds grades, a grade holds levels, and a level holds
 * its stats. Grades and levels each carry their own upgrade price, and the price of unlocking
 * belongs to the hero as a whole. The types store and expose values without checking them, so an
 * empty list of grades or levels has to be handled by the reader.
 */
#pragma once

#include "frame/configs/config_base.h"
#include "frame/configs/hero_id.h"
#include "frame/configs/hero_stats.h"
#include "progress/price.h"
#include "skills/framework/skill_id.h"

namespace configs {

// One level within a grade; the levels of different grades are separate lists.
struct HeroLevelConfig {
    /// The price of reaching this level.
    command_processor::CompoundPrice UpgradePrice;
    HeroStats Stats;
    ENGINE_RECORD(HeroLevelConfig, UpgradePrice, Stats)
};

// A grade is paid for separately from the levels inside it.
class HeroGradeConfig final {
public:
    const std::string& GradeName() const { return _gradeName; }
    /// The price of reaching this grade.
    const command_processor::CompoundPrice& UpgradePrice() const { return _upgradePrice; }
    const std::vector<HeroLevelConfig>& Levels() const { return _levels; }

private:
    std::string _gradeName;
    command_processor::CompoundPrice _upgradePrice;
    std::vector<HeroLevelConfig> _levels;
    ENGINE_RECORD(HeroGradeConfig, _gradeName, _upgradePrice, _levels)
};

/// One hero: its grades and their levels, its own skills, its views and how it is unlocked.
class HeroConfig final {
public:
    // AllHeroesConfig searches by this id from the front, so a second entry with the same id would
    // not be found.
    HeroId Id() const { return _id; }
    const std::vector<HeroGradeConfig>& Grades() const { return _grades; }
    // Views and icons are held as asset keys, not as loaded assets, so whoever needs one has to
    // load it.
    const AssetKey& UITemplateReference() const { return _uiTemplateReference; }
    const AssetKey& CorePlayerTemplateReference() const { return _corePlayerTemplateReference; }
    const AssetKey& StartLevelIconReference() const { return _startLevelIconReference; }
    const AssetKey& HeroesUIIconReference() const { return _heroesUIIconReference; }
    core::SkillId UniqueActiveSkillId() const { return _uniqueActiveSkillId; }
    int UniqueActiveSkillLevel() const { return _uniqueActiveSkillLevel; }
    core::SkillId UniquePassiveSkillId() const { return _uniquePassiveSkillId; }
    int UniquePassiveSkillLevel() const { return _uniquePassiveSkillLevel; }
    const std::string& HeroName() const { return _heroName; }
    const std::string& ClassName() const { return _className; }
    const std::string& Description() const { return _description; }
    float Mass() const { return _mass; }
    // Independent of UnlockPrice, which stays readable whatever this flag says.
    bool IsUnlockableForPrice() const { return _isUnlockableForPrice; }
    const command_processor::CompoundPrice& UnlockPrice() const { return _unlockPrice; }
    const std::string& UnlockRewardName() const { return _unlockRewardName; }
    const AssetKey& UnlockRewardIconReference() const { return _unlockRewardIconReference; }
    bool IsComingSoon() const { return _isComingSoon; }
    bool IsShownInLobby() const { return _isShownInLobby; }

private:
    // Starts at zero, which is Rifleman, so an entry whose id is left out reads as that hero.
    HeroId _id{};
    std::vector<HeroGradeConfig> _grades;
    AssetKey _uiTemplateReference;
    AssetKey _corePlayerTemplateReference;
    AssetKey _startLevelIconReference;
    AssetKey _heroesUIIconReference;
    core::SkillId _uniqueActiveSkillId{};
    int _uniqueActiveSkillLevel = 1;
    core::SkillId _uniquePassiveSkillId{};
    int _uniquePassiveSkillLevel = 1;
    std::string _heroName;
    std::string _className;
    std::string _description;
    float _mass = 0.f;
    bool _isUnlockableForPrice = false;
    command_processor::CompoundPrice _unlockPrice;
    std::string _unlockRewardName;
    AssetKey _unlockRewardIconReference;
    bool _isComingSoon = false;
    // On by default, unlike the two flags above, so a hero is hidden only when its data says so.
    bool _isShownInLobby = true;
    // Every stored field is listed here; a new one belongs in the list as well.
    ENGINE_RECORD(HeroConfig, _id, _grades, _uiTemplateReference, _corePlayerTemplateReference,
                  _startLevelIconReference, _heroesUIIconReference, _uniqueActiveSkillId, _uniqueActiveSkillLevel,
                  _uniquePassiveSkillId, _uniquePassiveSkillLevel, _heroName, _className, _description, _mass,
                  _isUnlockableForPrice, _unlockPrice, _unlockRewardName, _unlockRewardIconReference, _isComingSoon,
                  _isShownInLobby)
};

}  // namespace configs
