/*
 * Picks a skill's background sprite from a map, testing for a null skill before reading it and for
 * a super skill before its type. The result refers into the map and lives no longer than it.
 */
#include "skills/economy/skills_colors.h"

#include "engine/core/register.h"
#include "engine/render/sprite.h"

namespace core {

ENGINE_REGISTER(SkillsColors)

const std::shared_ptr<const engine::Sprite>& SkillsColors::GetSpriteBySkill(const SkillConfigBase* skill) const {
    if (!skill) return SkillColors.at(SkillType::Default);
    return SkillColors.at(skill->IsSuperSkill() ? SkillType::Super : skill->SkillType());
}

}  // namespace core
