#pragma once

#include <string>
#include <vector>

#include "frame/configs/hero_id.h"
#include "frame/prelude.h"
#include "skills/framework/skill_id.h"

namespace core {

class Skills;

/// Only `Active` skills take a weapon slot; all others count as passive.
enum class SkillType : int { Active, Passive, Super, Default };
ENGINE_ENUM(SkillType, Active, Passive, Super, Default)

/// One level of a skill: how it is presented, and the template that holds its tuning.
class SkillData final {
public:
    /// A text key, like the description.
    const std::string& Name() const { return _name; }
    const std::string& Description() const { return _description; }
    int Level() const { return _level; }
    const AssetKey& TemplateAssetReference() const { return _template; }
    const AssetKey& Icon() const { return _icon; }
    const AssetKey& IconSmall() const { return _iconSmall; }

private:
    std::string _name;
    std::string _description;
    int _level = 1;
    AssetKey _template;
    AssetKey _icon;
    AssetKey _iconSmall;
    ENGINE_RECORD(SkillData, _name, _description, _level, _template, _icon, _iconSmall)
};

/// The design of one skill: its levels, who may take it, what it requires and what it replaces.
class SkillConfigBase final {
public:
    /// The loaded config of a skill. Throws when it has none.
    static const SkillConfigBase& Of(core::SkillId id);

    core::SkillId SkillId() const { return _skillId; }
    core::SkillType SkillType() const { return _type; }
    const std::vector<SkillData>& Levels() const { return _levels; }
    /// Whether the skill is offered during a level and takes a slot.
    bool IsUpgradeableInCore() const { return _isUpgradeableInCore; }
    /// Empty when every hero may take it.
    const std::vector<configs::HeroId>& IsOnlyForHeroes() const { return _isOnlyForHeroes; }
    const OrderedMap<core::SkillId, int>& RequiresMinSkillLevels() const { return _requiresMinSkillLevels; }
    const std::vector<core::SkillId>& ReplacesSkills() const { return _replacesSkills; }

    /// Throws when there are no levels.
    int MaxLevel() const;
    /// Null for a level that the skill does not have.
    const SkillData* GetLevel(int level) const;
    /// Throws for such a level.
    const SkillData& LevelAt(int level) const;
    /// Having requirements is what makes a skill super, whatever its type.
    bool IsSuperSkill() const { return !_requiresMinSkillLevels.empty(); }
    bool IsRequirementsChecked(const Skills& skills) const;

private:
    core::SkillId _skillId{};
    core::SkillType _type{};
    std::vector<SkillData> _levels;
    bool _isUpgradeableInCore = false;
    std::vector<configs::HeroId> _isOnlyForHeroes;
    OrderedMap<core::SkillId, int> _requiresMinSkillLevels;
    std::vector<core::SkillId> _replacesSkills;
    ENGINE_RECORD(SkillConfigBase, _skillId, _type, _levels, _isUpgradeableInCore, _isOnlyForHeroes,
                  _requiresMinSkillLevels, _replacesSkills)
};

struct SkillIdTypeExtensions final {
    /// Throws unless the text is exactly the name of a skill.
    static SkillId ToSkillIdType(std::string_view text);
};

}  // namespace core
