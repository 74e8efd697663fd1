/*
 * Declares the shotgun that fires straight bullets: the base class decides when and where to
 * shoot, and the overrides here play the sound and launch a pellet.
 */
#pragma once

#include <memory>

#include "skills/hero/shotgun_skill_base.h"

namespace core {

class BulletDamageConfig;
class BulletStraight;

/// A fan of plain pellets.
class ShotgunSkill final : public ShotgunSkillBase {
    void PlaySound() const override;
    // Called once for each pellet of the fan.
    void InitBullet(Vector3 direction, float speed, float duration) const override;

    Ref<BulletStraight> _bullet;
    std::shared_ptr<const BulletDamageConfig> _damageConfig;
    bool _isReflectingFromScreenBounds = false;
    ENGINE_FIELDS(ShotgunSkill, ShotgunSkillBase, _bullet, _damageConfig, _isReflectingFromScreenBounds)
};

}  // namespace core
