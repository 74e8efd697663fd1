/*
 * Finds characters through physics queries and picks points and angles to aim at. The queries
 * write into buffers shared by the whole file, and the collectors turn the results into characters
 * in the caller's list. Because of those buffers the queries must not run on two threads at once.
 * The random choices draw from the level's own generator.
 */
#include <array>

#include "battle/camera/camera_follow.h"
#include "battle/core.h"
#include "battle/core_constants.h"
#include "characters/base/character_controller_base.h"
#include "engine/physics/physics.h"
#include "frame/engine/random_utils.h"
#include "skills/framework/skill_helper.h"

namespace core {

namespace {

using engine::Physics;

// Every query is done with its buffer before it returns, so that all can share these.
constexpr std::size_t MaxResults = 1024;
std::array<engine::Collider*, MaxResults> Colliders;
std::array<engine::CastHit, MaxResults> RaycastHits;

engine::LayerMask EnemyLayers() {
    return Core::Instance().Constants().EnemyLayerMask;
}

/// Orders characters nearest first.
struct CharactersComparerByDistance {
    Vector3 Origin;

    bool operator()(const Ref<CharacterControllerBase>& x, const Ref<CharacterControllerBase>& y) const {
        // Squares keep the order and spare the root: distances 3 and 4 compare as 9 and 16. The
        // comparison must stay strict, as sorting requires it.
        return engine::SquaredLength(x->Position() - Origin) < engine::SquaredLength(y->Position() - Origin);
    }
};

void AddCharacterOf(const engine::Collider& collider, CharacterList& characters) {
    // Colliders whose node carries no character are skipped. An entry is added per collider,
    // without a look at what the list already holds.
    if (const auto character = collider.Node().Get<CharacterControllerBase>()) characters.push_back(character);
}

Vector2 RandomPointIn(const engine::Rect& area) {
    utils::IRandom& random = Core::Instance().Random();
    // Braces evaluate from left to right, so x is always drawn before y and the same random
    // sequence gives the same point.
    return {random.NextRange(area.Min().x, area.Max().x), random.NextRange(area.Min().y, area.Max().y)};
}

}  // namespace

Ref<CharacterControllerBase> SkillHelper::GetNearestEnemy(Vector3 position, float radius) {
    const CharactersComparerByDistance isNearer{position};
    Ref<CharacterControllerBase> nearest;
    for (const auto* collider : Physics::FindInCircle(engine::ToVector2(position), radius, EnemyLayers(), Colliders)) {
        const auto character = collider->Node().Get<CharacterControllerBase>();
        // Compares the positions of the characters, not the edges of their colliders. On a tie the
        // first one found stays, and with no enemy in reach the result is null.
        if (character && (!nearest || isNearer(character, nearest))) nearest = character;
    }
    return nearest;
}

void SkillHelper::GetCharactersInRange(CharacterList& characters, Vector3 center, float radius,
                                       engine::LayerMask layers) {
    CollectCharactersFromColliders(characters,
                                   Physics::FindInCircle(engine::ToVector2(center), radius, layers, Colliders));
}

void SkillHelper::GetAllEnemiesInRange(CharacterList& characters, Vector3 centerPosition, float circleRadius,
                                       bool orderByDistance) {
    GetCharactersInRange(characters, centerPosition, circleRadius, EnemyLayers());
    // Without this the list keeps the order in which physics reported the colliders, so callers
    // that need the nearest first must ask for it.
    if (orderByDistance) std::ranges::sort(characters, CharactersComparerByDistance{centerPosition});
}

void SkillHelper::GetAllEnemiesInDirection(CharacterList& characters, Vector2 startPosition, Vector2 direction,
                                           float distance, float circleRadius) {
    // Sweeps a circle along the direction, so circleRadius is half the width of the band that is
    // searched.
    CollectCharactersFromRaycastHits(
        characters, Physics::CastAll(startPosition, circleRadius, direction, distance, EnemyLayers(), RaycastHits));
}

void SkillHelper::GetAllEnemiesOnScreen(CharacterList& characters) {
    const engine::Rect screen = GetScreenRect();
    CollectCharactersFromColliders(characters,
                                   Physics::FindInBox(screen.Center(), screen.Size(), EnemyLayers(), Colliders));
}

int SkillHelper::CollectCharactersFromColliders(CharacterList& characters,
                                                std::span<engine::Collider* const> colliders) {
    // Cleared even when there are no colliders, so no characters of an earlier query remain.
    characters.clear();
    for (const engine::Collider* collider : colliders) AddCharacterOf(*collider, characters);
    return static_cast<int>(characters.size());
}

int SkillHelper::CollectCharactersFromRaycastHits(CharacterList& characters, std::span<const engine::CastHit> hits) {
    characters.clear();
    for (const engine::CastHit& hit : hits) AddCharacterOf(*hit.Target, characters);
    return static_cast<int>(characters.size());
}

engine::Rect SkillHelper::GetScreenRect(float padding) {
    const engine::Rect view = Core::Instance().Camera()->View();
    // The padding comes off each side: a view of 20 by 10 with a padding of 1 leaves 18 by 8. A
    // negative padding widens the area.
    return engine::Rect::FromCorners(view.Min() + padding, view.Max() - padding);
}

Vector2 SkillHelper::GetRandomPointOnScreen(float padding) {
    return RandomPointIn(GetScreenRect(padding));
}

std::vector<Vector2> SkillHelper::GetRandomDistributedPointsOnScreen(int pointsCount, float padding, float chaos) {
    constexpr int Columns = 2, Rows = 4;
    // A larger count would make the resize below add points that belong to no cell, and a negative
    // one would turn into a huge size.
    if (pointsCount < 0 || pointsCount > Columns * Rows) {
        throw std::invalid_argument(fmt::format("Cannot spread {} points over the screen", pointsCount));
    }
    const engine::Rect area = GetScreenRect(padding);
    const Vector2 cell = area.Size() / Vector2(Columns, Rows);
    // The jitter is a square measured by the cell's width alone. Cells 5 wide with a chaos of 0.2
    // give a square of side 2, so a point strays at most 1 from the middle on each axis.
    const Vector2 jitter(2.f * cell.x * chaos);

    std::vector<Vector2> points;
    for (int row = 0; row < Rows; ++row) {
        for (int column = 0; column < Columns; ++column) {
            // The half step leads from a cell's corner to its middle: with cells of 5 by 5, column
            // 1 of row 0 is centred 7.5 and 2.5 from the area's minimum.
            const Vector2 middle = area.Min() + cell * (Vector2(column, row) + 0.5f);
            points.push_back(RandomPointIn(engine::Rect::FromCenter(middle, jitter)));
        }
    }
    // All 8 points are made and shuffled before the list is cut, so a small count gets random
    // cells and not just those of the first rows.
    utils::RandomUtils::Shuffle(points, Core::Instance().Random()).resize(static_cast<std::size_t>(pointsCount));
    return points;
}

void SkillHelper::GetCarouselAimPoints(std::vector<Vector3>& aimPoints, Vector3 center, int count, float radius) {
    aimPoints.clear();
    const float start = utils::RandomUtils::RandomFromRange(Core::Instance().Random(), 0.f, 360.f);
    for (int i = 0; i < count; ++i) {
        // Four points from a start of 30 stand at 30, 120, 210 and 300 degrees. With a count of 0
        // the loop never runs, so nothing is divided by zero and the list stays empty.
        const float angle = start + 360.f / static_cast<float>(count) * static_cast<float>(i);
        aimPoints.push_back(center + engine::ToVector3(engine::Rotated({0.f, radius}, angle)));
    }
}

float SkillHelper::GetRandomRotationByDistance(Vector3 aimerPos, Vector3 targetPos, float minRandRotationDistSqr,
                                               float maxRandRotationDistSqr, float minRandRotation,
                                               float maxRandRotation) {
    // Both limits are squared distances, so the turn grows with the square: between 0 and 100, a
    // distance of 5 counts as 25 and gives 0.25. With rotations from 0 to 20 that is a turn of 5.
    const float farness = engine::InverseLerp(minRandRotationDistSqr, maxRandRotationDistSqr,
                                              engine::SquaredLength(targetPos - aimerPos));
    const float side = Core::Instance().Random().NextDouble() <= 0.5 ? 1.f : -1.f;
    return engine::Lerp(minRandRotation, maxRandRotation, farness) * side;
}

}  // namespace core
