#pragma once

#include "skills/hero/magazine_gun_skill.h"

namespace core {

/// One bullet a shot, starting at the hero so that it also pierces whoever stands closest.
class SniperRifleSkill : public MagazineGunSkill {
public:
    SniperRifleSkill() { _shootSoundId = sound::SoundId::SniperRifle; }

protected:
    void Shoot() override;

private:
    ENGINE_FIELDS(SniperRifleSkill, MagazineGunSkill)
};

}  // namespace core
