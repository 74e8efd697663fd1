/*
 * Fills the damage table with a zero for each level from 1 up to the skill's highest, so a highest
 * level of 3 gives keys 1, 2 and 3.
 */
#include "skills/framework/skill_analytics.h"

#include "skills/framework/skill_config_base.h"

namespace core {

SkillAnalytics::SkillAnalytics(std::span<const SkillId> pool) {
    for (const SkillId id : pool) {
        const auto [entry, isNew] = _skillsDamage.try_emplace(id);
        if (!isNew) throw std::invalid_argument(fmt::format("The skill pool lists {} twice", engine::EnumName(id)));
        for (int level = 1; level <= SkillConfigBase::Of(id).MaxLevel(); ++level) entry->second[level] = 0.f;
    }
}

}  // namespace core
