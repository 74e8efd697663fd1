/*
 * Sets up a boss arena and then acts on the player's contacts with it. Initialize places the fence
 * first, because the clearing of level objects searches around its final position, and connects
 * the damage and teleport parts last. A fence with a border box is shifted to fit the level and
 * the arena edges, and the player is moved inside; one without is held by its middle alone, and
 * its locators may be lined up anew.
 */
#include "battle/boss/fence_with_boss.h"

#include "battle/boss/boss_arena_limiter.h"
#include "battle/boss/boss_mode_manager.h"
#include "battle/core.h"
#include "battle/core_constants.h"
#include "battle/level/level_map.h"
#include "battle/utils/level_helper.h"
#include "characters/hero/player_controller.h"
#include "engine/core/global_random.h"
#include "engine/core/register.h"
#include "engine/physics/physics.h"
#include "scenarios/level_director.h"

namespace core {

using engine::Bounds;

namespace {

constexpr float ClearedRadius = 9.f;
constexpr Vector3 DefaultExtents{8.f, 8.f, 0.f};
constexpr float HeroMargin = 1.f;
constexpr float TitanMargin = 3.f;

/// Moves the middle of a box into the area. The right and top edges win where it does not fit.
Vector2 KeepInside(Vector2 center, Vector2 halfSize, Vector2 min, Vector2 max) {
    // On an axis from 0 to 10, a half size of 2 turns a center of 11 into 8. A half size of 6
    // gives the crossed limits 6 and 4; the outer min picks 4, and the box runs from -2 to 10.
    return glm::min(glm::max(center, min + halfSize), max - halfSize);
}

Vector3 KeepInArena(Vector3 center, Vector2 halfSize) {
    // Stays empty in a scene without such edges, and the center then comes back unchanged.
    const Ref<BoundaryLimiter> limiter = Core::Instance().BossModeManager().Limiter;
    return BoundaryLimiter::Limit(limiter, center, halfSize);
}

}  // namespace

ENGINE_REGISTER(FenceDamage)
ENGINE_REGISTER(FenceWithBoss)

Bounds FenceWithBoss::MinionsSpawnArea() const {
    return _minionsSpawnArea->WorldBounds();
}

Bounds FenceWithBoss::Borders() const {
    return _borders ? _borders->WorldBounds() : Bounds{Node().Position(), DefaultExtents};
}

void FenceWithBoss::Initialize(const std::string& targetActorId) {
    Place(targetActorId);
    ClearLevelObjects();
    for (const auto& part : _fenceDamages) part->Initialize({this, &FenceWithBoss::OnPlayerStay});
    for (const auto& part : _fenceTeleport) part->Initialize({this, &FenceWithBoss::OnPlayerTeleport});
}

void FenceWithBoss::Place(const std::string& targetActorId) {
    const auto actor = Core::Instance().LevelDirector().GetActor(targetActorId).As<Component>();
    const Vector3 target = actor ? actor->Node().Position() : Core::Instance().Player()->Position();
    if (_borders) return PlaceBorders(target);
    Node().SetPosition(KeepInArena(target, {}));
    // An empty id keeps the template's layout. An id that names nobody still lines the locators
    // up, with the player as the target.
    if (!targetActorId.empty()) ArrangeLocators();
}

void FenceWithBoss::PlaceBorders(Vector3 target) {
    const Bounds borders = Borders();
    // The box need not be centered on the node, so the limits work on its middle and the offset
    // comes off at the end. With an offset of 2 and a target at 10 the middle is wanted at 12; if
    // the limits move it to 9, the node goes to 7.
    const Vector3 offset = borders.Center - Node().Position();
    const auto level = Core::Instance().LevelMap()->GetLevelBounds();
    const Vector3 wanted = target + offset;
    const Vector2 inLevel = KeepInside(wanted, borders.Extents, level.Min, level.Max);
    // Applied after the level's bounds, so the arena edges win where the two disagree.
    const Vector3 center = KeepInArena(engine::ToVector3(inLevel, wanted.z), borders.Extents);
    Node().SetPosition(center - offset);
    TeleportPlayer({center, borders.Extents});
}

// The bosses line up across the way from the actor to the player, no nearer to the player than the template has them
// to its middle.
void FenceWithBoss::ArrangeLocators() {
    std::vector<Ref<SceneObject>> locators = _locatorsBoss;
    std::erase_if(locators, [](const auto& locator) { return !locator; });
    if (locators.empty()) return;

    const auto count = static_cast<float>(locators.size());
    float radius = 0.f;
    // The mean distance of the locators from the fence's middle: 3 and 5 give 4.
    for (const auto& locator : locators) radius += engine::Length(locator->LocalPosition()) / count;

    const Vector2 toPlayer = Core::Instance().Player()->Node().Position2D() - Node().Position2D();
    Vector2 center = toPlayer / 2.f;
    // Halfway to the player is the first choice. With the player 6 away and a radius of 4, halfway
    // is only 3, so the line moves to 6 - 4 = 2, which is 4 from the player. A player standing on
    // the middle gives no direction to normalize, and a random one is used.
    if (engine::Length(center) < radius) {
        center = engine::SquaredLength(center) < 1e-10f ? radius * engine::GlobalRandom::OnUnitCircle()
                                                        : toPlayer - radius * engine::Normalized(toPlayer);
    }
    // Places are counted around zero, so the row is centered: 1, 0, -1 for three locators and 0.5,
    // -0.5 for two.
    for (float place = (count - 1.f) / 2.f; const auto& locator : locators) {
        locator->SetLocalPosition(engine::ToVector3(center + Vector2(-center.y, center.x) * radius * place--));
    }
}

void FenceWithBoss::ClearLevelObjects() const {
    const auto layer = engine::LayerMask::Named({CoreConstants::LayerLevelObjects});
    const auto hits = engine::Physics::FindInCircle(Node().Position2D(), ClearedRadius, layer, LevelHelper::RayCasts());
    for (const engine::Collider* hit : std::vector(hits.begin(), hits.end())) {  // their disable hooks may query
        // Triggers do not block the way and stay active.
        if (!hit->IsTrigger()) hit->Node().SetActive(false);
    }
}

void FenceWithBoss::OnPlayerStay() {
    if (_cooldown.TryAction()) Core::Instance().Player()->Hit(_damage);
}

void FenceWithBoss::OnPlayerTeleport() {
    // Does nothing while time is stopped or runs at another speed than normal.
    if (_borders && engine::Approximately(Clock::TimeScale(), 1.f)) TeleportPlayer(Borders());
}

void FenceWithBoss::TeleportPlayer(const Bounds& bounds) {
    SceneObject& player = Core::Instance().Player()->Node();
    const float margin = Core::Instance().PlayerMode() == PlayerMode::Titan ? TitanMargin : HeroMargin;
    // The margin acts as the player's half size: with borders from -8 to 8 and a margin of 1, a
    // player at 9 is set to 7.
    const Vector2 inside = KeepInside(player.Position2D(), Vector2(margin), bounds.Min(), bounds.Max());
    if (inside != player.Position2D()) player.SetPosition2D(inside);
}

}  // namespace core
