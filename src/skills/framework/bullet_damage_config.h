#pragma once

#include <memory>

#include "engine/core/curve.h"
#include "engine/core/fields.h"

namespace core {

/// What one hit does, before the hero's stats are applied. Projectiles outlive their skill, so a skill holds its
/// config in a `shared_ptr` and hands that on.
class BulletDamageConfig {
public:
    BulletDamageConfig() = default;
    BulletDamageConfig(float baseDamage, float pushForce, int piercingCount, bool hasBleed, float bleedBaseDamage,
                       float bleedBaseDuration);
    virtual ~BulletDamageConfig() = default;

    /// A copy to change. It never carries the damage by lifetime.
    virtual std::shared_ptr<BulletDamageConfig> Clone() const;

    /// A multiple of the hero's attack.
    float BaseDamage() const { return _baseDamage; }
    bool IsDamageByLifetimeActive() const { return _isDamageByLifetimeActive; }
    /// A factor of the damage over a bullet's life, from 0 to 1.
    const engine::Curve& DamageByLifetime() const { return _damageByLifetime; }
    float PushForce() const { return _pushForce; }
    /// How many enemies a straight bullet passes through before the next one stops it.
    int PiercingCount() const { return _piercingCount; }
    bool HasBleed() const { return _hasBleed; }
    float BleedBaseDamage() const { return _bleedBaseDamage; }
    float BleedBaseDuration() const { return _bleedBaseDuration; }

    void SetBaseDamage(float damage) { _baseDamage = damage; }
    void SetPushForce(float force) { _pushForce = force; }
    void SetPiercingCount(int count) { _piercingCount = count; }
    void SetHasBleed(bool hasBleed) { _hasBleed = hasBleed; }
    void SetBleedBaseDamage(float damage) { _bleedBaseDamage = damage; }
    void SetBleedBaseDuration(float seconds) { _bleedBaseDuration = seconds; }

private:
    float _baseDamage = 0.f;
    bool _isDamageByLifetimeActive = false;
    engine::Curve _damageByLifetime;
    float _pushForce = 0.f;
    int _piercingCount = 0;
    bool _hasBleed = false;
    float _bleedBaseDamage = 0.f;
    float _bleedBaseDuration = 0.f;
    ENGINE_RECORD(BulletDamageConfig, _baseDamage, _isDamageByLifetimeActive, _damageByLifetime, _pushForce,
                  _piercingCount, _hasBleed, _bleedBaseDamage, _bleedBaseDuration)
};

/// A hit on everything within a radius.
class AreaDamageConfig final : public BulletDamageConfig {
public:
    AreaDamageConfig() = default;
    AreaDamageConfig(float baseDamage, float pushForce, int piercingCount, bool hasBleed, float bleedBaseDamage,
                     float bleedBaseDuration, float areaDamageRadius);

    std::shared_ptr<BulletDamageConfig> Clone() const override;

    float AreaDamageRadius() const { return _areaDamageRadius; }
    void SetAreaDamageRadius(float radius) { _areaDamageRadius = radius; }

private:
    float _areaDamageRadius = 0.f;
    ENGINE_FIELDS(AreaDamageConfig, BulletDamageConfig, _areaDamageRadius)
};

}  // namespace core
