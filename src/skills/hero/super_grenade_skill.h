#pragma once

#include "skills/hero/grenade_skill.h"

namespace core {

/// Grenades aimed at enemies, and spread so that their blasts overlap as little as they can.
class SuperGrenadeSkill final : public GrenadeSkill {
    std::span<const Vector3> GetTargetPoints(int count, float radius) override;
    /// Takes the first enemy that no chosen blast covers out of the list, or failing that the first of all.
    Vector3 TakeNextTarget();

    float _randomRadius = 0.f;

    std::vector<Ref<CharacterControllerBase>> _enemies;
    ENGINE_FIELDS(SuperGrenadeSkill, GrenadeSkill, _randomRadius)
};

}  // namespace core
