#pragma once

#include "frame/configs/hero_id.h"

namespace configs {
class IdleLevelConfig;
}

namespace events {

struct IdleHeroAssignedEvent final {
    configs::HeroId HeroId;
};

struct IdleHeroUnassignedEvent final {
    configs::HeroId HeroId;
};

/// With the first assigned hero, and after every take.
struct IdlePeriodStartedEvent final {};

struct IdleUpgradedEvent final {
    const configs::IdleLevelConfig* NewLevelConfig;
};

struct StoredIdleItemsTakenEvent final {};

}  // namespace events
