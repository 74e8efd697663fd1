#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/camera/zoom_id.h"
#include "frame/prelude.h"
#include "progress/price.h"

namespace engine {
class Material;
struct Sprite;
}  // namespace engine
namespace utils {
class IRandom;
}

namespace core {

class FieldItemsConfig;
enum class BossCrateType : int;

/// The flights of thrown skills, each over a time from 0 to 1.
struct SkillConstants {
    Curve GrenadeThrowYCurve;
    Curve BoomerangThrowCurve;
    Curve BoomerangBackThrowCurve;
    ENGINE_RECORD(SkillConstants, GrenadeThrowYCurve, BoomerangThrowCurve, BoomerangBackThrowCurve)
};

/// The tuning that all levels share. Times are in seconds and lengths in world units.
class CoreConstants final {
public:
    static constexpr std::string_view CoreConstantsAssetKey = "Core/Constants";
    static constexpr std::string_view LayerPlayer = "Player";
    static constexpr std::string_view LayerEnemy = "Enemy";
    static constexpr std::string_view LayerGem = "Gem";
    static constexpr std::string_view LayerPlayerBullet = "PlayerBullet";
    static constexpr std::string_view LayerEnemyBullet = "EnemyBullet";
    static constexpr std::string_view LayerFieldItems = "FieldItem";
    static constexpr std::string_view LayerLevelObjects = "LevelObjects";
    static constexpr std::string_view LayerFence = "Fence";
    static constexpr std::string_view LayerFieldItemSpawnLocators = "FieldItemSpawnLocators";
    static constexpr std::string_view LayerEnemiesBlocker = "EnemySpawnBlocker";
    static constexpr std::string_view LayerAllies = "Allies";
    static constexpr std::string_view LevelObjectsLayerName = LayerLevelObjects;

    /// A copy of the asset, so that one level's remote settings leave it as it was.
    static std::shared_ptr<CoreConstants> Load();
    /// Looks the layers up, fills the direction table and applies the remote cap on enemies.
    void Initialize();
    /// The orthographic size of a zoom step. Throws for one that the asset lacks.
    float GetCameraZoomValue(ZoomId zoom) const { return _cameraZoom.at(zoom); }
    /// One of 72 evenly spread unit vectors.
    Vector3 GetRandomNormalizedDirection(utils::IRandom& random) const;

    std::shared_ptr<const core::FieldItemsConfig> FieldItemsConfig;
    core::SkillConstants SkillConstants;
    std::string UpdatableCoreLastChangeTime;

    // Revives
    command_processor::Price RecoverBasePrice;
    int MaxRecoverAttempt = 0;
    command_processor::Price RecoverForTokenPrice;
    float InstantKillRangeOnRecover = 0.f;

    // Experience and skill offers
    int GemStep1 = 0;
    int GemStepDelta = 0;
    int GemStepIncreaseDeltaEach3 = 0;
    /// The price of a re-roll.
    command_processor::Price SelectSkillPrice;
    int SkillsToSelectCount = 0;
    /// For each place of an offer, the chance of an active skill; a negative entry allows any skill.
    std::vector<float> ActiveSkillProbForSlots;
    /// With more active skills than this the offer is drawn at random.
    int MaxActiveSlotsToUseProb = 0;
    int ActiveSkillSlotsCount = 0;
    int PassiveSkillSlotsCount = 0;
    OrderedMap<BossCrateType, int> BossCrateSlotsCount;
    int CoinsRewardCount = 0;
    int HealRewardPercents = 0;
    int MaxSkillUpgradesInBossCrate = 0;

    // Fighting
    float PlayerSpeedBase = 0.f;
    int MaxEnemiesCount = 300;
    int MinDamage = 1;
    float BleedDamageCooldown = 0.f;
    /// The share of a hit that defence must take away for its icon to show.
    float AbsorbedDamageToShowDefenceIcon = 0.f;
    /// Where an enemy's drops appear, relative to it.
    std::vector<Vector2> EnemyLootSpawnLocators;
    float BossTitleShowDelay = 5.f;
    float BossDelayAfterFence = 5.f;
    float DelayEnemyReuseByInvisible = 0.f;
    float SlowedDownEnemyMass = 200.f;
    float EnemiesRunAwaySpeedMult = 0.f;
    int MinWaveSizeToPrecache = 0;
    int PreCacheCountPerSecond = 0;
    int PreCacheDuration = 0;
    int ClearCacheObjectsCount = 0;

    // Looks
    Curve FieldItemLootCurve;
    /// The seconds of a pickup's flight to the hero, by distance.
    Curve FieldItemLootDurationCurve;
    Curve EnemyHitBounceCurve = Curve::Linear(0.f, 1.f, 1.f, 1.f);
    Curve EnemyHitBounceCurveSmall = Curve::Linear(0.f, 1.f, 1.f, 1.f);
    std::shared_ptr<const engine::Material> SpriteWhiteMaterial;
    std::shared_ptr<const engine::Material> SpriteDefaultMaterial;
    float CameraZoomTime = 2.f;
    /// Keyed by the one character that each shows.
    OrderedMap<std::string, std::shared_ptr<const engine::Sprite>> DigitSprites;
    float DigitWidth = 0.1f;
    float DigitHalfWidth = 0.05f;
    float DigitAnimationSpeed = 0.1f;

    // Set by `Initialize`
    engine::LayerMask EnemyLayerMask;
    engine::LayerMask PlayerAndAlliesLayerMask;
    engine::LayerMask FieldItemSpawnLocatorsLayerMask;
    engine::LayerMask FieldItemLayerMask;
    engine::Layer LevelObjectsLayer;
    engine::Layer EnemyLayerId;
    engine::Layer PlayerLayerId;
    engine::Layer PlayerBulletLayerId;
    engine::Layer EnemyBulletLayerId;
    engine::Layer FieldItemLootRangeLayerId;
    engine::Layer LayerBossFence;
    engine::Layer NeutralizerOfEnemyBullet;
    engine::Layer FieldItemLayerId;

private:
    OrderedMap<ZoomId, float> _cameraZoom;
    std::array<Vector3, 72> _vectorsNormalized360{};
    ENGINE_RECORD(CoreConstants, FieldItemsConfig, SkillConstants, UpdatableCoreLastChangeTime, RecoverBasePrice,
                  MaxRecoverAttempt, RecoverForTokenPrice, InstantKillRangeOnRecover, GemStep1, GemStepDelta,
                  GemStepIncreaseDeltaEach3, SelectSkillPrice, SkillsToSelectCount, ActiveSkillProbForSlots,
                  MaxActiveSlotsToUseProb, ActiveSkillSlotsCount, PassiveSkillSlotsCount, BossCrateSlotsCount,
                  CoinsRewardCount, HealRewardPercents, MaxSkillUpgradesInBossCrate, PlayerSpeedBase, MaxEnemiesCount,
                  MinDamage, BleedDamageCooldown, AbsorbedDamageToShowDefenceIcon, EnemyLootSpawnLocators,
                  BossTitleShowDelay, BossDelayAfterFence, DelayEnemyReuseByInvisible, SlowedDownEnemyMass,
                  EnemiesRunAwaySpeedMult, MinWaveSizeToPrecache, PreCacheCountPerSecond, PreCacheDuration,
                  ClearCacheObjectsCount, FieldItemLootCurve, FieldItemLootDurationCurve, EnemyHitBounceCurve,
                  EnemyHitBounceCurveSmall, SpriteWhiteMaterial, SpriteDefaultMaterial, _cameraZoom, CameraZoomTime,
                  DigitSprites, DigitWidth, DigitHalfWidth, DigitAnimationSpeed)
};

}  // namespace core
