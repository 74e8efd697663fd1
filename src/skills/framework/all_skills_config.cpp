/*
 * Looks up a skill's config by id, treating an id that maps to a null pointer just like a missing
 * one, so callers need no null check.
 */
#include "skills/framework/all_skills_config.h"

#include "engine/core/register.h"

namespace configs {

ENGINE_REGISTER(AllSkillsConfig)

const core::SkillConfigBase& AllSkillsConfig::Get(core::SkillId id) const {
    const auto* config = _skills.TryGet(id);
    if (!config || !*config) throw std::out_of_range(fmt::format("The skill {} has no config", engine::EnumName(id)));
    return **config;
}

}  // namespace configs
