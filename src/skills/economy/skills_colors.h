#pragma once

#include <memory>

#include "skills/framework/skill_config_base.h"

namespace engine {
struct Sprite;
}

namespace core {

using SkillColorDictionary = OrderedMap<SkillType, std::shared_ptr<const engine::Sprite>>;

/// The backgrounds that tell weapons, bonuses and super skills apart.
struct SkillsColors final {
    /// A super skill gets the `Super` background whatever its type, and no skill the `Default` one.
    const std::shared_ptr<const engine::Sprite>& GetSpriteBySkill(const SkillConfigBase* skill) const;

    SkillColorDictionary SkillColors;
    ENGINE_RECORD(SkillsColors, SkillColors)
};

}  // namespace core
