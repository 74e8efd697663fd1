/*
 * Describes the idle scene as data. A location applies from a minimum saga level on and owns a
 * list of spawners; each spawner joins a list of enemy ids to spawn steps, which apply by the
 * number of assigned heroes. Hero views and vehicles stand beside that tree and point to their
 * assets by key. The classes only hand out what they store, so picking the entry that fits a level
 * or a hero count is up to the reader.
 */
#pragma once

#include "frame/configs/config_base.h"
#include "frame/configs/hero_id.h"

namespace configs {

/// How fast a spawner works from some number of assigned heroes on.
class IdleEnemySpawnConfig final {
public:
    int MinAssignedHeroesCount() const { return _minAssignedHeroesCount; }
    float SpawnDelay() const { return _spawnDelay; }
    int MaxCount() const { return _maxCount; }

private:
    // With the default of 0 a step applies even when no hero is assigned.
    int _minAssignedHeroesCount = 0;
    float _spawnDelay = 0.f;
    int _maxCount = 0;
    ENGINE_RECORD(IdleEnemySpawnConfig, _minAssignedHeroesCount, _spawnDelay, _maxCount)
};

// The same three values as in IdleEnemySpawnConfig, but in open fields that code can fill in and
// change.
struct IdleEnemiesSpawnConfig {
    int AssignedHeroesCount = 0;
    float EnemySpawnDelay = 0.f;
    int MaxEnemiesCount = 0;
    ENGINE_RECORD(IdleEnemiesSpawnConfig, AssignedHeroesCount, EnemySpawnDelay, MaxEnemiesCount)
};

// Both lists are handed out as stored, unsorted and unchecked, so a reader must cope with an empty
// one.
class IdleEnemySpawnerConfig final {
public:
    const std::vector<std::string>& EnemyIds() const { return _enemyIds; }
    const std::vector<IdleEnemySpawnConfig>& SpawnConfigs() const { return _spawnConfigs; }

private:
    std::vector<std::string> _enemyIds;
    std::vector<IdleEnemySpawnConfig> _spawnConfigs;
    ENGINE_RECORD(IdleEnemySpawnerConfig, _enemyIds, _spawnConfigs)
};

/// The idle scene's ground and enemies from some level of the map on.
class IdleLocationConfig final {
public:
    int MinSagaLevel() const { return _minSagaLevel; }
    const AssetKey& BackgroundAssetReference() const { return _backgroundAssetReference; }
    const std::vector<IdleEnemySpawnerConfig>& EnemySpawners() const { return _enemySpawners; }

private:
    int _minSagaLevel = 0;
    AssetKey _backgroundAssetReference;
    std::vector<IdleEnemySpawnerConfig> _enemySpawners;
    ENGINE_RECORD(IdleLocationConfig, _minSagaLevel, _backgroundAssetReference, _enemySpawners)
};

class IdleHeroViewConfig final {
public:
    // Inside the class the plain name HeroId means this getter, so the type has to be written with
    // its namespace, here and at the field.
    configs::HeroId HeroId() const { return _heroId; }
    const AssetKey& Reference() const { return _assetReference; }

private:
    configs::HeroId _heroId{};
    AssetKey _assetReference;
    ENGINE_RECORD(IdleHeroViewConfig, _heroId, _assetReference)
};

/// A vehicle, its seats and how the camera frames it.
class VehicleConfig final {
public:
    const AssetKey& AssetReference() const { return _assetReference; }
    int HeroSlotsCount() const { return _heroSlotsCount; }
    // Size and position belong together for each kind of device. The class does not choose between
    // them, so a caller must take both from the same pair.
    float CameraSizePhone() const { return _cameraSizePhone; }
    Vector3 CameraPositionPhone() const { return _cameraPositionPhone; }
    float CameraSizeTablet() const { return _cameraSizeTablet; }
    Vector3 CameraPositionTablet() const { return _cameraPositionTablet; }
    const std::string& AnalyticsId() const { return _analyticsId; }

private:
    AssetKey _assetReference;
    int _heroSlotsCount = 0;
    float _cameraSizePhone = 0.f;
    Vector3 _cameraPositionPhone;
    float _cameraSizeTablet = 0.f;
    Vector3 _cameraPositionTablet;
    std::string _analyticsId;
    ENGINE_RECORD(VehicleConfig, _assetReference, _heroSlotsCount, _cameraSizePhone, _cameraPositionPhone,
                  _cameraSizeTablet, _cameraPositionTablet, _analyticsId)
};

}  // namespace configs
