#pragma once

#include <vector>

#include "skills/framework/skill_id.h"

namespace configs {
class HeroConfig;
}
namespace pp {
class HeroState;
using IHeroState = const HeroState;
}  // namespace pp

namespace core {

/// What a level starts from. The hero's record and config are the session's, and outlive every level.
class CoreContext final {
public:
    CoreContext(int levelId, const pp::IHeroState& heroState, const configs::HeroConfig& heroConfig);

    int LevelId;
    /// The skills that a level-up may offer.
    std::vector<SkillId> AvailableSkills;
    const pp::IHeroState* HeroState;
    const configs::HeroConfig* HeroConfig;
};

}  // namespace core
