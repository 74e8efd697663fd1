#pragma once

#include "frame/configs/config_base.h"
#include "skills/framework/skill_config_base.h"

namespace configs {

/// The config of every skill in the game.
class AllSkillsConfig final : public ConfigBase {
public:
    using SkillMap = OrderedMap<core::SkillId, std::shared_ptr<const core::SkillConfigBase>>;

    const SkillMap& Skills() const { return _skills; }
    /// Throws for a skill without a config.
    const core::SkillConfigBase& Get(core::SkillId id) const;

private:
    SkillMap _skills;
    ENGINE_FIELDS(AllSkillsConfig, ConfigBase, _skills)
};

}  // namespace configs
