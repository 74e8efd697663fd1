/*
 * Holds the skill configs, and the constants and prefabs around them, to what play asks of them.
 * The main rule walks the ids of the SkillId enum instead of the list's own entries, so an id with
 * the wrong config comes to light. Each config passes through CheckLevels, and a super form also
 * through CheckSuperForm, which needs the whole list to look up the weapons it replaces. The
 * remaining rules compare counts with the limits of the classes and enums that use them, and no
 * state passes between the rules.
 */
#include "battle/core_constants.h"
#include "battle/items/boss_crate_type.h"
#include "check.h"
#include "engine/assets/assets.h"
#include "skills/economy/skills_colors.h"
#include "skills/economy/take_boss_crate_ui.h"
#include "skills/framework/all_skills_config.h"
#include "skills/framework/skill_base.h"
#include "skills/hero/artillery_skill.h"

namespace {

using namespace core;
using configs::AllSkillsConfig;
using engine::EnumName;

void CheckLevels(check::Content& content, const std::string& where, const SkillConfigBase& skill) {
    content.Require(!skill.Levels().empty(), where, "a skill needs a level");
    // Asks for as many levels as the list holds. Levels 1, 2 and 4 make three entries, so level 3
    // is looked for and reported missing.
    for (int level = 1; level <= std::ssize(skill.Levels()); ++level) {
        content.Require(skill.GetLevel(level), where, "levels must run from 1 without gaps, but {} is missing", level);
    }
    for (const SkillData& level : skill.Levels()) {
        content.Require(level.Icon() && level.IconSmall(), where, "level {} lacks an icon", level.Level());
        const AssetKey& key = level.TemplateAssetReference();
        // A level may go without a template only if the skill is not upgradeable in the core. Such
        // a level has nothing to open, so the loop moves on below.
        content.Require(key || !skill.IsUpgradeableInCore(), where, "level {} is offered without a template",
                        level.Level());
        if (!key) continue;
        const auto object = engine::Assets::Template(key.Key)->Get<SkillBase>();
        content.Require(object && object->SkillId() == skill.SkillId(), key.Key,
                        "the root must be a skill with the id {}", EnumName(skill.SkillId()));
    }
}

// The conditions belong together: the form takes over the slot of the weapon it replaces, and may
// come only when that weapon is fully grown.
void CheckSuperForm(check::Content& content, const std::string& where, const SkillConfigBase& skill,
                    const AllSkillsConfig& all) {
    content.Require(skill.SkillType() == SkillType::Active, where,
                    "a super form keeps its weapon's slot, so is Active");
    content.Require(skill.Levels().size() == 1, where, "a super form has one level");
    content.Require(!skill.ReplacesSkills().empty(), where, "a super form must replace its weapon");
    for (const SkillId weapon : skill.ReplacesSkills()) {
        // The pointer is null when the weapon is replaced but not required, which fails as well.
        // The level must match exactly: for a weapon with 5 levels, a requirement of 4 is refused.
        const int* required = skill.RequiresMinSkillLevels().TryGet(weapon);
        content.Require(required && *required == all.Get(weapon).MaxLevel(), where,
                        "a super form must require {} at its last level", EnumName(weapon));
    }
}

bool IsRequiredByAny(SkillId id, const AllSkillsConfig& all) {
    return std::ranges::any_of(all.Skills(),
                               [id](const auto& entry) { return entry.second->RequiresMinSkillLevels().contains(id); });
}

}  // namespace

CONTENT_RULE(SkillsAreComplete) {
    content.ForRecords<AllSkillsConfig>([&](const std::string& list, const AllSkillsConfig& all) {
        for (const auto& [id, name] : engine::EnumEntries<SkillId>()) {
            if (id == SkillId::None) continue;
            const SkillConfigBase& skill = all.Get(id);
            const std::string where = fmt::format("{} {}", list, name);
            content.Require(skill.SkillId() == id, where, "this is the config of {}", EnumName(skill.SkillId()));
            CheckLevels(content, where, skill);
            // Either sign is enough, so a skill named as a super form is held to the rules even
            // when IsSuperSkill says no.
            if (skill.IsSuperSkill() || name.starts_with("Super")) CheckSuperForm(content, where, skill, all);
        }
        content.Require(std::ranges::count(all.Get(SkillId::SuperCrowbar).ReplacesSkills(), SkillId::Crowbar) > 0, list,
                        "a hero has one swing at a time, so SuperCrowbar must replace Crowbar");
        const SkillId idle = SkillId::HeroSkillLevelUp;
        // Reads as an implication: if the skill can be offered, some other skill must list it
        // among its requirements. If it cannot be offered, nothing is asked.
        content.Require(!all.Get(idle).IsUpgradeableInCore() || IsRequiredByAny(idle, all), list,
                        "HeroSkillLevelUp does nothing, so it may be offered only if another skill requires it");
    });
}

CONTENT_RULE(ArtilleryFitsItsGrid) {
    content.ForComponents<ArtillerySkill>([&](const std::string& key, const ArtillerySkill& artillery) {
        content.Require(artillery.ShotsCount() >= 0 && artillery.ShotsCount() <= ArtillerySkill::MaxShotsCount, key,
                        "a volley has at most {} shells", ArtillerySkill::MaxShotsCount);
    });
}

CONTENT_RULE(OffersFitTheirScreens) {
    content.ForRecords<CoreConstants>([&](const std::string& where, const CoreConstants& constants) {
        content.Require(std::ssize(constants.ActiveSkillProbForSlots) == constants.SkillsToSelectCount, where,
                        "ActiveSkillProbForSlots needs SkillsToSelectCount entries");
        for (const auto& [type, name] : engine::EnumEntries<BossCrateType>()) {
            // A crate type without an entry gives null and is refused like a count out of range.
            // Both 1 and SlotsCount itself are allowed.
            const int* count = constants.BossCrateSlotsCount.TryGet(type);
            content.Require(count && *count >= 1 && *count <= TakeBossCrateUI::SlotsCount, where,
                            "a {} boss crate needs 1 to {} rewards", name, TakeBossCrateUI::SlotsCount);
        }
    });
    content.ForRecords<SkillsColors>([&](const std::string& where, const SkillsColors& colors) {
        // Only the number of entries is compared, so a new SkillType makes this fail until a
        // background is added.
        content.Require(colors.SkillColors.size() == engine::EnumEntries<SkillType>().size(), where,
                        "every type of skill needs a background");
    });
}
