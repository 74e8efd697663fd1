#pragma once

#include "skills/framework/bullet_straight.h"

namespace core {

class ReusableFxTimed;
class TitanController;

/// A round of the Titan's machine guns. The level's Titan factors scale its damage; the hero's stats do not.
class TitanPistolBullet final : public BulletStraight {
public:
    void SetShooter(Ref<TitanController> titan) { _titan = titan; }

private:
    void OnHit(CharacterControllerBase& enemy) override;

    Ref<ReusableFxTimed> _hitFx;  // optional

    Ref<TitanController> _titan;
    ENGINE_FIELDS(TitanPistolBullet, BulletStraight, _hitFx)
};

}  // namespace core
