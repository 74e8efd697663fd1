#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "frame/prelude.h"

namespace engine {
class Collider;
struct CastHit;
}  // namespace engine

namespace core {

class AreaDamageConfig;
class BulletDamageConfig;
class CharacterControllerBase;
class ReusableFxTimed;

using CharacterList = std::vector<Ref<CharacterControllerBase>>;

/// What all weapons share: finding targets, dealing damage, showing effects and flying projectiles. Everything needs
/// a running level. A list that is passed in is cleared and refilled, so a caller that keeps it allocates nothing.
class SkillHelper final {
public:
    // Targets and aim points. The queries find dying enemies too.

    static Ref<CharacterControllerBase> GetNearestEnemy(Vector3 position, float radius);
    static void GetCharactersInRange(CharacterList& characters, Vector3 center, float radius, engine::LayerMask layers);
    static void GetAllEnemiesInRange(CharacterList& characters, Vector3 centerPosition, float circleRadius,
                                     bool orderByDistance = false);
    static void GetAllEnemiesInDirection(CharacterList& characters, Vector2 startPosition, Vector2 direction,
                                         float distance, float circleRadius = 3.f);
    static void GetAllEnemiesOnScreen(CharacterList& characters);
    /// These two give the size of the list.
    static int CollectCharactersFromColliders(CharacterList& characters, std::span<engine::Collider* const> colliders);
    static int CollectCharactersFromRaycastHits(CharacterList& characters, std::span<const engine::CastHit> hits);

    /// What the level's camera shows, less a margin on every side.
    static engine::Rect GetScreenRect(float padding = 0.f);
    static Vector2 GetRandomPointOnScreen(float padding);
    /// Up to 8 points, each near the middle of its own cell of a 2 by 4 grid.
    static std::vector<Vector2> GetRandomDistributedPointsOnScreen(int pointsCount, float padding = 0.f,
                                                                   float chaos = 0.2f);
    /// Points spread evenly on a circle, from a random start.
    static void GetCarouselAimPoints(std::vector<Vector3>& aimPoints, Vector3 center, int count, float radius);
    /// A turn to a random side that grows with the distance to the target.
    static float GetRandomRotationByDistance(Vector3 aimerPos, Vector3 targetPos, float minRandRotationDistSqr,
                                             float maxRandRotationDistSqr, float minRandRotation,
                                             float maxRandRotation);

    // Damage. Each gives the health that it took. With `ignoreDifficulty` a hit takes the same share of an enemy's
    // health however the level has scaled it.

    /// The damage and the bleed are dealt as given, without the hero's stats.
    static float DoAreaDamage(Vector3 position, float radius, float damage, float pushForce, bool hasBleed,
                              float bleedDamage, float bleedDuration, bool ignoreDifficulty = false);
    static float DoAreaDamageCalculated(Vector3 position, const AreaDamageConfig& areaDamageConfig, bool isUniqueSkill);
    /// The band reaches `width` to either side of the line.
    static float DoLineDamage(CharacterList& damagedEnemies, Vector3 startPosition, Vector2 direction, float distance,
                              float width, float damage, bool isUniqueSkill, bool ignoreDifficulty = false);
    static float DoIndividualDamage(CharacterControllerBase& target, Vector2 pushDir,
                                    const BulletDamageConfig& damageConfig, bool isUniqueSkill,
                                    float lifetimePercent = 0.f);
    /// An enemy's blast, which hurts the hero and the allies.
    static void EnemyDoAreaDamage(Vector3 position, float radius, float damage, float pushForce);

    // Pooled effects. They appear inside the call.

    static Ref<ReusableFxTimed> ShowFx(Vector3 position, std::string_view assetName);
    static Ref<ReusableFxTimed> ShowFx(Vector3 position, const Ref<ReusableFxTimed>& fxTemplate);
    static void ShowExplosionFx(Vector3 position, float damageAreaRadius);
    static void ShowExplosionSmallFx(Vector3 position, float damageAreaRadius);
    static void ShowSuperExplosionFx(Vector3 position, float damageAreaRadius);
    static void ShowVerticalExplosionFx(Vector3 position, float damageAreaRadius);
    static void ShowCharacterDieFx(Vector3 position, float scale, Color color);
    static void ShowPlayerHitFx(Vector3 position, float scale);

    // Flights. They end cancelled when the level stops, so nothing that is awaiting one lands after that.

    /// Also ends when the projectile is switched off or destroyed.
    static Task<> ThrowByArc(Ref<SceneObject> bullet, Vector3 startPoint, Vector3 endPoint, float rotationSpeed,
                             float moveSpeed, float arcHeight);
    /// Flies along +y and turns towards the target, or once that is gone towards where it stood at the launch.
    static Task<> PlayHomingBullet(Ref<SceneObject> bullet, Ref<CharacterControllerBase> target, float moveSpeed,
                                   float rotateSpeed, float maxDuration);
    /// Calls `updateAction` once a frame until `isComplete` holds.
    static Task<> UpdateAsync(Callback<> updateAction, engine::Function<bool()> isComplete);
};

}  // namespace core
