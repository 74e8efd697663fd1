/*
 * Ties a skill to its owner and level and then runs the derived class's own setup.
 */
#include "skills/framework/skill_base.h"

#include "engine/core/register.h"
#include "frame/configs/hero_config.h"
#include "progress/heroes_helper.h"

namespace core {

ENGINE_REGISTER(SkillBase)

void SkillBase::Initialize(int skillLevel, Ref<CharacterControllerBase> owner) {
    _owner = owner;
    _skillLevel = skillLevel;
    const configs::HeroConfig& hero = helpers::HeroesHelper::GetSelectedHeroConfig();
    _isUniqueSkill = _skillId == hero.UniqueActiveSkillId() || _skillId == hero.UniquePassiveSkillId();
    // Comes last, because overrides may read the values set above.
    Initialize();
}

}  // namespace core
