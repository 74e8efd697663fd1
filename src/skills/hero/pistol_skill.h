#pragma once

#include "skills/hero/magazine_gun_skill.h"

namespace core {

/// The pistol and its super form: one bullet a shot, starting at the muzzle.
class PistolSkill final : public MagazineGunSkill {
    void Shoot() override;

    ENGINE_FIELDS(PistolSkill, MagazineGunSkill)
};

}  // namespace core
