#pragma once

#include "frame/prelude.h"

namespace engine {
class Collider;
}

namespace core {

class CharacterControllerBase;
class LevelChunk;

/// The root of a level's scene: its ground, the hero's start, the characters built into it, and the answers to where
/// something may be put.
class LevelMap final : public Component {
public:
    using Points = std::vector<Vector3>;
    using ColliderTest = std::function<bool(const engine::Collider&)>;

    struct CameraBoundInfo {
        Vector2 Center;
        Vector2 ViewSize;
        Vector2 SearchSize;

        engine::Rect View() const { return engine::Rect::FromCenter(Center, ViewSize); }
        engine::Rect Search() const { return engine::Rect::FromCenter(Center, SearchSize); }
    };

    /// Given as edges, because an open side lies at the largest float and would overflow a size.
    struct LevelBounds {
        Vector2 Min;
        Vector2 Max;
    };

    void Initialize();
    void MyUpdate();
    void MyFixedUpdate();

    SceneObject& HeroStartLocator() const { return _heroStartLocator ? *_heroStartLocator : Node(); }
    const std::vector<Ref<LevelChunk>>& Chunks() const { return _chunks; }
    LevelBounds GetLevelBounds() const;

    /// Up to `count` points just outside the view, or around enemy targets that are far from it. An `attemptsCount`
    /// below `count` stands for half as many again.
    void GetSpawnPointsAroundEnemyTargets(Points& points, int count, int attemptsCount, float minDistanceToObstacle,
                                          bool ignoreObstacles);
    /// Up to `count` places for crates. Throws `NoSpawnLocators` when the level uses locators and none is free.
    void GetFieldItemSpawnLocatorsNearPlayer(Points& points, int count);
    void GetRandomPositionsNearPlayer(Points& points, int count);
    /// Experience gems do not count.
    bool IsCrateOrFieldItemAtPosition(Vector2 position) const;

    static CameraBoundInfo GetCameraBoundInfo(float searchAreaSize, float padding);
    static bool CheckForSpawnPossibility(Vector2 point, float radius, engine::LayerMask layerMask);
    static int CalculateObjectsAroundPlayer(engine::LayerMask layerMask, const ColliderTest& predicate = {});
    static int CalculateObjectsAroundPoint(Vector2 point, float radius, engine::LayerMask layerMask,
                                           const ColliderTest& predicate = {});
    /// The circle's centre, moved by the shorter way until the circle is clear of the rectangle.
    static Vector2 PushOut(Vector2 circleCenter, float circleRadius, const engine::Rect& rect);

private:
    Vector2 DrawSpawnPoint(const CameraBoundInfo& camera) const;
    void Tick(void (CharacterControllerBase::*tick)());

    std::vector<Ref<LevelChunk>> _chunks;
    bool _spawnFiledItemsAtLocators = false;
    std::vector<Ref<SceneObject>> _heroStartLocators;
    Ref<SceneObject> _fieldItemsOnStart;

    Ref<SceneObject> _heroStartLocator;
    engine::LayerMask _cratesAndFieldItemsLayerMask;
    engine::LayerMask _defaultObstacleLayerMask;
    std::vector<Ref<CharacterControllerBase>> _builtinCharacters;
    std::vector<Vector2> _spawnOrigins;
    ENGINE_FIELDS(LevelMap, Component, _chunks, _spawnFiledItemsAtLocators, _heroStartLocators, _fieldItemsOnStart)
};

struct NoSpawnLocators final : std::runtime_error {
    NoSpawnLocators() : std::runtime_error("No field item spawn locators available!") {}
};

}  // namespace core
