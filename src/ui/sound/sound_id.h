/*
 * Names the sounds by number, and sorts them into effects and music.
 */
#pragma once

#include "engine/core/fields.h"

namespace sound {

enum class SoundId : int {
    None = 0,
    Click,
    PopupOpen,
    LevelWin,
    LevelLose,
    // The numbers jump here: LevelLose is 4 and LevelUp is 10, so 5 to 9 are free.
    LevelUp = 10,
    EnemyDie,
    Healing,
    Bomb,
    Magnet,
    Crowbar,
    SuperCrowbar,
    Shotgun,
    SuperShotgun,
    Pistol,
    SniperRifle,
    SuperSniperRifle,
    ForceField,
    SuperForceField,
    Freezer,
    SuperFreezer,
    MolotovThrow,
    SuperMolotov,
    Grenade,
    SuperGrenade,
    GrenadeThrow,
    HomingMissile,
    SuperHomingMissile,
    ArtilleryHit,
    SuperArtillery,
    Boomerang,
    SuperBoomerang,
    SuperPistol,
    SuperArtilleryAfter,
    HomingMissileShoot,
    MolotovImpact,
    ArtilleryFly,
    GemPickUp,
    // GemPickUp ends the run before at 42, and the themes take 90 to 92.
    LobbyTheme = 90,
    BattleTheme,
    BossTheme,
};
// Repeats the enumerators by hand and in order, so a new id has to be entered in both places.
ENGINE_ENUM(SoundId, None, Click, PopupOpen, LevelWin, LevelLose, LevelUp, EnemyDie, Healing, Bomb, Magnet, Crowbar,
            SuperCrowbar, Shotgun, SuperShotgun, Pistol, SniperRifle, SuperSniperRifle, ForceField, SuperForceField,
            Freezer, SuperFreezer, MolotovThrow, SuperMolotov, Grenade, SuperGrenade, GrenadeThrow, HomingMissile,
            SuperHomingMissile, ArtilleryHit, SuperArtillery, Boomerang, SuperBoomerang, SuperPistol,
            SuperArtilleryAfter, HomingMissileShoot, MolotovImpact, ArtilleryFly, GemPickUp, LobbyTheme, BattleTheme,
            BossTheme)

enum class SoundType : int { Sfx, Music };
ENGINE_ENUM(SoundType, Sfx, Music)

}  // namespace sound
