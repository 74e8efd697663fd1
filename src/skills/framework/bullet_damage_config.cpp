/*
 * Builds and copies the numbers of a hit. The constructors leave the damage by lifetime switched
 * off, and both `Clone` methods go through them, which is why a copy starts without it. A new
 * field that copies should keep has to be added to the constructors and to both `Clone` methods.
 */
#include "skills/framework/bullet_damage_config.h"

#include "engine/core/register.h"

namespace core {

ENGINE_REGISTER(BulletDamageConfig)
ENGINE_REGISTER(AreaDamageConfig)

BulletDamageConfig::BulletDamageConfig(float baseDamage, float pushForce, int piercingCount, bool hasBleed,
                                       float bleedBaseDamage, float bleedBaseDuration)
    : _baseDamage(baseDamage),
      _pushForce(pushForce),
      _piercingCount(piercingCount),
      _hasBleed(hasBleed),
      _bleedBaseDamage(bleedBaseDamage),
      _bleedBaseDuration(bleedBaseDuration) {}

std::shared_ptr<BulletDamageConfig> BulletDamageConfig::Clone() const {
    return std::make_shared<BulletDamageConfig>(_baseDamage, _pushForce, _piercingCount, _hasBleed, _bleedBaseDamage,
                                                _bleedBaseDuration);
}

AreaDamageConfig::AreaDamageConfig(float baseDamage, float pushForce, int piercingCount, bool hasBleed,
                                   float bleedBaseDamage, float bleedBaseDuration, float areaDamageRadius)
    : BulletDamageConfig(baseDamage, pushForce, piercingCount, hasBleed, bleedBaseDamage, bleedBaseDuration),
      _areaDamageRadius(areaDamageRadius) {}

// Overridden so that cloning through a base pointer still gives an area config with its radius,
// not a plain bullet's.
std::shared_ptr<BulletDamageConfig> AreaDamageConfig::Clone() const {
    return std::make_shared<AreaDamageConfig>(BaseDamage(), PushForce(), PiercingCount(), HasBleed(), BleedBaseDamage(),
                                              BleedBaseDuration(), _areaDamageRadius);
}

}  // namespace core
