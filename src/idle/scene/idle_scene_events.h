#pragma once

#include "frame/prelude.h"

namespace idle {
class IdleEnemyController;
}

namespace events {

struct IdleHeroShootEvent final {
    float Damage;
};
struct IdleEnemyDieEvent final {
    Ref<idle::IdleEnemyController> Enemy;
};
/// A piece of loot has reached the chest, whether it went in or bounced off.
struct IdleLootCollectedEvent final {};

}  // namespace events
