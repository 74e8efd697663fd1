/*
 * Gives each skill one number, so that levels, configs and live objects can be looked up by the
 * same key. Enumerators without a value count on from the one before, in three ranges that start
 * at 0, 1000 and 2000: Pistol is 1, SuperFreezer 40, TitanForceField 1001 and TurretLasers 2002. A
 * name put in the middle of a range therefore shifts the number of those after it, up to the next
 * explicit value.
 */
#pragma once

#include "engine/core/fields.h"

namespace core {

/// Every weapon and bonus of the hero, the Titan and the turrets.
enum class SkillId : int {
    None,
    Pistol,
    SniperRifle,
    Magnet,
    ForceField,
    Grenade,
    Molotov,
    HomingMissile,
    ShotGun,
    Guard,
    Crowbar,
    Artillery,
    Boomerang,
    Freezer,
    HealthMax,
    Speed,
    Attack,
    Defence,
    AttackCooldown,
    Regeneration,
    BulletSpeed,
    CollectedXp,
    ShootRange,
    EffectDuration,
    CollectedCoins,
    SuperArtillery,
    SuperHomingMissile,
    SuperPistol,
    SuperForceField,
    SuperCrowbar,
    SuperShotgun,
    SuperMolotov,
    SuperSniperRifle,
    SuperBoomerang,
    SuperGuard,
    SuperGrenade,
    StrikeBack,
    HeroSkillLevelUp,
    CollectedHeal,
    UniqueAttackLowHealth,
    SuperFreezer,
    TitanHomingMissile = 1000,
    TitanForceField,
    TitanPistol,
    TurretPistol = 2000,
    TurretHomingMissile,
    TurretLasers
};
// Repeats the enumerators by name, so a new one has to be added both here and above.
ENGINE_ENUM(SkillId, None, Pistol, SniperRifle, Magnet, ForceField, Grenade, Molotov, HomingMissile, ShotGun, Guard,
            Crowbar, Artillery, Boomerang, Freezer, HealthMax, Speed, Attack, Defence, AttackCooldown, Regeneration,
            BulletSpeed, CollectedXp, ShootRange, EffectDuration, CollectedCoins, SuperArtillery, SuperHomingMissile,
            SuperPistol, SuperForceField, SuperCrowbar, SuperShotgun, SuperMolotov, SuperSniperRifle, SuperBoomerang,
            SuperGuard, SuperGrenade, StrikeBack, HeroSkillLevelUp, CollectedHeal, UniqueAttackLowHealth, SuperFreezer,
            TitanHomingMissile, TitanForceField, TitanPistol, TurretPistol, TurretHomingMissile, TurretLasers)

}  // namespace core
