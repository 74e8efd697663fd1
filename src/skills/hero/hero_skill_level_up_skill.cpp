#include "engine/core/register.h"
#include "skills/framework/skill_base.h"

namespace core {

/// Does nothing by itself: its level is there for other skills to require.
class HeroSkillLevelUpSkill final : public SkillBase {
    ENGINE_FIELDS(HeroSkillLevelUpSkill, SkillBase)
};

ENGINE_REGISTER(HeroSkillLevelUpSkill)

}  // namespace core
