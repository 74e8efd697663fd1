#pragma once

#include "skills/hero/artillery_skill.h"
#include "skills/hero/molotov_fire.h"

namespace core {

/// Artillery whose shells set the ground on fire.
class SuperArtillerySkill final : public ArtillerySkill {
public:
    void Dispose() override;

private:
    void Initialize() override;
    Task<> Shoot(Vector2 target, float delay) override;

    BurningGround _ground;
    ENGINE_FIELDS(SuperArtillerySkill, ArtillerySkill, _ground)
};

}  // namespace core
