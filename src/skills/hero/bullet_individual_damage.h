#pragma once

#include "skills/framework/bullet_straight.h"

namespace core {

class ReusableFxTimed;

/// A bullet that hurts only whom it hits, and pushes them along its flight.
class BulletIndividualDamage final : public BulletStraight {
    void OnHit(CharacterControllerBase& enemy) override;

    Ref<ReusableFxTimed> _hitFx;  // optional; turned the way the bullet flies
    ENGINE_FIELDS(BulletIndividualDamage, BulletStraight, _hitFx)
};

}  // namespace core
