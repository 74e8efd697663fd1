/*
 * Runs a level's ground and built-in characters, and finds places for spawns. Initialize has to
 * come first, since it builds the layer masks and the character list that the other methods use.
 * Spawn points are drawn at random from a ring outside the camera's view or around distant
 * targets, then tested against physics. Field items use either locators placed in the level or
 * such random points, filtered for pickups and crates nearby.
 */
#include "battle/level/level_map.h"

#include "battle/camera/camera_follow.h"
#include "battle/core.h"
#include "battle/core_constants.h"
#include "battle/items/field_item_base.h"
#include "battle/items/field_item_crate.h"
#include "battle/level/level_chunk.h"
#include "battle/managers/enemy_target_manager.h"
#include "battle/utils/level_helper.h"
#include "engine/core/global_random.h"
#include "engine/core/register.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "frame/utils/camera_extensions.h"
#include "frame/utils/collection_extensions.h"

namespace core {

namespace {

using engine::GlobalRandom;
using engine::LayerMask;
using engine::Physics;
using engine::Rect;

constexpr float ViewPadding = 2.f;
constexpr float SpawnRingReach = 5.f;
constexpr float SearchReach = 18.f;
constexpr float ItemClearance = 2.f;
// A far target draws spawns as a stretch of the ring would that is as long as the circle around it.
constexpr float OriginRadius = 5.f;
constexpr float OriginWeight = 2 * engine::Pi * OriginRadius;

int Count(std::span<engine::Collider*> hits, const LevelMap::ColliderTest& predicate) {
    return static_cast<int>(
        std::ranges::count_if(hits, [&](const engine::Collider* hit) { return !predicate || predicate(*hit); }));
}

bool IsCrate(const engine::Collider& collider) {
    return static_cast<bool>(collider.Node().Get<FieldItemCrate>());
}

Vector2 PointIn(Vector2 center, Vector2 size) {
    const Vector2 share{GlobalRandom::Range(-0.5f, 0.5f), GlobalRandom::Range(-0.5f, 0.5f)};
    return center + share * size;
}

}  // namespace

ENGINE_REGISTER(LevelMap)

void LevelMap::Initialize() {
    using Names = CoreConstants;
    _cratesAndFieldItemsLayerMask = LayerMask::Named({Names::LayerEnemy, Names::LayerFieldItems});
    _defaultObstacleLayerMask = LayerMask::Named(
        {Names::LayerFence, Names::LayerLevelObjects, Names::LayerFieldItemSpawnLocators, Names::LayerPlayer});
    for (const Ref<LevelChunk>& chunk : _chunks) chunk->Initialize();

    // Without any locators to choose from, the start locator stays as it was. The choice comes
    // before the starting items are moved, because they follow it.
    if (!_heroStartLocators.empty()) _heroStartLocator = utils::ListExtensions::GetRandomItem(_heroStartLocators);
    if (_fieldItemsOnStart) _fieldItemsOnStart->SetPosition(HeroStartLocator().Position());

    // Inactive characters are included so that one switched on later is already initialized. Tick
    // checks their state on each call.
    _builtinCharacters = Node().GetAllInChildren<CharacterControllerBase>(engine::Search::IncludeInactive);
    for (const auto& character : _builtinCharacters) character->Initialize().Forget();
}

void LevelMap::MyUpdate() {
    for (const Ref<LevelChunk>& chunk : _chunks) engine::RunLogged([&] { chunk->MyUpdate(); });
    Tick(&CharacterControllerBase::MyUpdate);
}

void LevelMap::MyFixedUpdate() {
    Tick(&CharacterControllerBase::MyFixedUpdate);
}

void LevelMap::Tick(void (CharacterControllerBase::*tick)()) {
    // One character that fails costs only its own tick.
    for (const auto& character : _builtinCharacters) {
        // Entries are not removed when a character is destroyed, as a broken crate is, so each
        // reference is tested first.
        if (character && character->IsActiveAndEnabled()) engine::RunLogged([&] { std::invoke(tick, *character); });
    }
}

// Reads the edges from the first chunk's borders. An open side gets the largest float of its sign,
// so a width computed between two open sides overflows to infinity.
LevelMap::LevelBounds LevelMap::GetLevelBounds() const {
    constexpr float Far = std::numeric_limits<float>::max();
    const auto edge = [](const Ref<SceneObject>& border, int axis, float open) {
        return border ? border->Position()[axis] : open;
    };
    const LevelChunk& chunk = *_chunks.at(0);
    return {{edge(chunk.BorderLeft(), 0, -Far), edge(chunk.BorderBottom(), 1, -Far)},
            {edge(chunk.BorderRight(), 0, Far), edge(chunk.BorderTop(), 1, Far)}};
}

// Replaces the contents of `points` with up to `count` places. Rejected candidates use up
// attempts, so a crowded area can yield fewer.
void LevelMap::GetSpawnPointsAroundEnemyTargets(Points& points, int count, int attemptsCount,
                                                float minDistanceToObstacle, bool ignoreObstacles) {
    points.clear();
    const CameraBoundInfo camera = GetCameraBoundInfo(SpawnRingReach, ViewPadding);
    _spawnOrigins.clear();
    for (const auto& target : Core::Instance().EnemyTargetManager().Targets()) {
        // Targets inside the search area need no origin of their own, as the ring already lies
        // around them.
        if (!camera.Search().Contains(target.Position)) _spawnOrigins.emplace_back(target.Position);
    }

    // An attempt limit below the count, such as -1, is replaced by one and a half times the count:
    // 10 points get 15 attempts.
    for (int attempts = attemptsCount >= count ? attemptsCount : count * 3 / 2;
         attempts > 0 && std::ssize(points) < count; --attempts) {
        const Vector2 candidate = DrawSpawnPoint(camera);
        if (ignoreObstacles || !Physics::AnyInCircle(candidate, minDistanceToObstacle, _defaultObstacleLayerMask)) {
            points.push_back(engine::ToVector3(candidate));
        }
    }
}

// Four bands tile the ring between the view and the search area; the side bands take the corners.
Vector2 LevelMap::DrawSpawnPoint(const CameraBoundInfo& camera) const {
    // A visible area of 10 by 20 gives a view of 12 by 22 and a search area of 20 by 30. The bands
    // are then 4 thick, centred 8 to the sides and 13 above and below.
    const Vector2 band = (camera.SearchSize - camera.ViewSize) / 2.f;
    const Vector2 reach = (camera.ViewSize + band) / 2.f;
    // Weights are lengths of the search area's outline. In that example a side band gets 30 plus
    // two corner stretches of 4, so 38, and the ring gets 2 * 38 + 2 * 12 = 100.
    const float sideWeight = camera.SearchSize.y + 2 * band.x;
    const float ringWeight = 2 * sideWeight + 2 * camera.ViewSize.x;
    const float draw = GlobalRandom::Range(0.f, ringWeight + OriginWeight * static_cast<float>(_spawnOrigins.size()));

    if (draw > ringWeight && !_spawnOrigins.empty()) {
        // Each origin owns a stretch of about 31.4 beyond the ring's weight. The cap keeps a draw
        // at the very end on the last origin.
        const auto index =
            std::min(static_cast<std::size_t>((draw - ringWeight) / OriginWeight), _spawnOrigins.size() - 1);
        const Vector2 direction = Core::Instance().Constants().GetRandomNormalizedDirection(Core::Instance().Random());
        // The point lands 5 to 10 from the target, and is pushed out if that brings it within the
        // padding of the view.
        return PushOut(_spawnOrigins[index] + direction * GlobalRandom::Range(1.f, 2.f) * OriginRadius, ViewPadding,
                       camera.View());
    }
    if (draw < 2 * sideWeight) {
        return PointIn(camera.Center + Vector2(draw < sideWeight ? -reach.x : reach.x, 0),
                       {band.x, camera.SearchSize.y});
    }
    const bool below = draw < 2 * sideWeight + camera.ViewSize.x;
    return PointIn(camera.Center + Vector2(0, below ? -reach.y : reach.y), {camera.ViewSize.x, band.y});
}

// Fills `points` with the nearest free locators outside the view, or with random positions when
// the level does not use locators.
void LevelMap::GetFieldItemSpawnLocatorsNearPlayer(Points& points, int count) {
    if (!_spawnFiledItemsAtLocators) return GetRandomPositionsNearPlayer(points, count);

    points.clear();
    const CameraBoundInfo camera = GetCameraBoundInfo(SearchReach, ViewPadding);
    const LayerMask locators = Core::Instance().Constants().FieldItemSpawnLocatorsLayerMask;
    for (const engine::Collider* locator :
         Physics::FindInBox(camera.Center, camera.SearchSize, locators, LevelHelper::RayCasts())) {
        points.push_back(locator->Node().Position());
    }
    // Locators that are in view or already occupied are dropped before the check for an empty
    // list, so that exception also covers a level whose nearby locators are all taken.
    std::erase_if(points,
                  [&](Vector2 point) { return camera.View().Contains(point) || IsCrateOrFieldItemAtPosition(point); });
    if (points.empty()) throw NoSpawnLocators();

    std::ranges::sort(points, {}, [&](Vector2 point) { return engine::SquaredLength(point - camera.Center); });
    // Asking for more than were found returns them all, and a negative count returns none.
    points.resize(std::clamp(count, 0, static_cast<int>(points.size())));
}

// Obstacles are ignored in the draw, and the points are filtered afterwards for clearance from
// pickups and crates. Removed points are not drawn again, so the result may be short.
void LevelMap::GetRandomPositionsNearPlayer(Points& points, int count) {
    GetSpawnPointsAroundEnemyTargets(points, count, -1, ItemClearance, true);
    const CoreConstants& constants = Core::Instance().Constants();
    std::erase_if(points, [&](Vector2 point) {
        return !CheckForSpawnPossibility(point, ItemClearance, constants.FieldItemLayerMask) ||
               CalculateObjectsAroundPoint(point, ItemClearance, constants.EnemyLayerMask, IsCrate) > 0;
    });
}

bool LevelMap::IsCrateOrFieldItemAtPosition(Vector2 position) const {
    std::array<engine::CastHit, 32> buffer;
    const auto hits = Physics::CastAll(position, 0.f, {0, 1}, 0.1f, _cratesAndFieldItemsLayerMask, buffer);
    return std::ranges::any_of(hits, [](const engine::CastHit& hit) {
        const auto item = hit.Target->Node().Get<FieldItemBase>();
        // Experience gems do not occupy a place, so a locator with only gems on it stays usable.
        return item ? !item->IsXp() : IsCrate(*hit.Target);
    });
}

LevelMap::CameraBoundInfo LevelMap::GetCameraBoundInfo(float searchAreaSize, float padding) {
    const engine::Camera& camera = *Core::Instance().Camera()->Camera();
    const Vector2 visible = utils::CameraExtensions::GetOrthoSize(camera);
    // The padding is added once to the whole size, but the search reach counts on both sides. A
    // visible 10 by 20 with padding 2 and reach 5 gives 12 by 22 and 20 by 30.
    return {camera.Node().Position2D(), visible + padding, visible + 2 * searchAreaSize};
}

bool LevelMap::CheckForSpawnPossibility(Vector2 point, float radius, LayerMask layerMask) {
    return radius <= 0.f || !Physics::AnyInCircle(point, radius, layerMask);
}

int LevelMap::CalculateObjectsAroundPlayer(LayerMask layerMask, const ColliderTest& predicate) {
    const CameraBoundInfo camera = GetCameraBoundInfo(SearchReach, ViewPadding);
    return Count(Physics::FindInBox(camera.Center, camera.SearchSize, layerMask, LevelHelper::RayCasts()), predicate);
}

int LevelMap::CalculateObjectsAroundPoint(Vector2 point, float radius, LayerMask layerMask,
                                          const ColliderTest& predicate) {
    return radius > 0.f ? Count(Physics::FindInCircle(point, radius, layerMask, LevelHelper::RayCasts()), predicate)
                        : 0;
}

// Moves a circle that overlaps the rectangle out along one axis, and returns any other centre
// unchanged.
Vector2 LevelMap::PushOut(Vector2 circleCenter, float circleRadius, const Rect& rect) {
    const Vector2 nearest = glm::clamp(circleCenter, rect.Min(), rect.Max());
    if (engine::SquaredLength(circleCenter - nearest) > circleRadius * circleRadius) return circleCenter;

    const Vector2 low = rect.Min() - circleRadius, high = rect.Max() + circleRadius;
    // The half of the rectangle that holds the centre decides which side is tried on each axis,
    // and the shorter way wins. For a rectangle from (-6, -11) to (6, 11), radius 2 and centre (5,
    // 3), the exits are 3 and 10 away, so the result is (8, 3).
    const Vector2 exit{circleCenter.x < rect.Center().x ? low.x : high.x,
                       circleCenter.y < rect.Center().y ? low.y : high.y};
    const Vector2 way = glm::abs(exit - circleCenter);
    return way.x < way.y ? Vector2(exit.x, circleCenter.y) : Vector2(circleCenter.x, exit.y);
}

}  // namespace core
