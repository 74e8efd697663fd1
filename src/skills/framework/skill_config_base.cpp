/*
 * Looks up the config of a skill and answers questions about its levels and requirements. Lookups
 * by level go through GetLevel, which gives null for a missing level, and LevelAt turns that null
 * into an exception.
 */
#include "skills/framework/skill_config_base.h"

#include "engine/core/register.h"
#include "frame/configs/config_base.h"
#include "frame/configs/configs.h"
#include "frame/game_session.h"
#include "skills/framework/all_skills_config.h"
#include "skills/framework/skills.h"

namespace core {

ENGINE_REGISTER(SkillConfigBase)

const SkillConfigBase& SkillConfigBase::Of(core::SkillId id) {
    return GameSession::Configs().AllSkillsConfig().Get(id);
}

int SkillConfigBase::MaxLevel() const {
    if (_levels.empty()) throw std::logic_error(fmt::format("The skill {} has no levels", engine::EnumName(_skillId)));
    // The highest level number, not the count of entries: levels 1, 2 and 5 give 5.
    return std::ranges::max_element(_levels, {}, &SkillData::Level)->Level();
}

const SkillData* SkillConfigBase::GetLevel(int level) const {
    return configs::FindEntry(_levels, level, &SkillData::Level);
}

const SkillData& SkillConfigBase::LevelAt(int level) const {
    if (const SkillData* data = GetLevel(level)) return *data;
    throw std::out_of_range(fmt::format("The skill {} has no level {}", engine::EnumName(_skillId), level));
}

bool SkillConfigBase::IsRequirementsChecked(const Skills& skills) const {
    // With no requirements this holds at once. A requirement of level 3 is met by level 3 or
    // above.
    return std::ranges::all_of(_requiresMinSkillLevels, [&](const auto& required) {
        return skills.GetLevelOfSkill(required.first) >= required.second;
    });
}

SkillId SkillIdTypeExtensions::ToSkillIdType(std::string_view text) {
    if (const auto id = engine::ParseEnum<SkillId>(text)) return *id;
    throw std::invalid_argument(fmt::format("No skill is named \"{}\"", text));
}

}  // namespace core
