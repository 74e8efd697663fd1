#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "frame/prelude.h"

namespace core {

/// Gives the places of a wave's enemies, around a centre that lies at a set distance and angle from its target.
class SpawnShapeBase {
public:
    virtual ~SpawnShapeBase() = default;

    /// Centres the shape on where its target is now.
    void Initialize();
    virtual Vector3 GetPositionForSpawn(int index) const = 0;

    /// From the centre to the target, not normalised.
    Vector3 DirToPlayer() const { return _dirToPlayer; }
    void SetDirToPlayer(Vector3 direction) { _dirToPlayer = direction; }

    /// The scenario actor that is the target; the hero when there is none.
    std::string TargetActor;

protected:
    virtual void InitializeInternal() {}

    Vector3 GeneratorTargetPos{};
    Vector3 GeneratorCenterPos{};

private:
    void CalcCenterPoint();

    float _distance = 0.f;
    float _angle = 0.f;  // 0 is above the target, 90 to its left
    Vector3 _dirToPlayer{};
    ENGINE_RECORD(SpawnShapeBase, _distance, _angle, TargetActor)
};

/// Random points on a ring.
class SpawnShapeCircle final : public SpawnShapeBase {
public:
    Vector3 GetPositionForSpawn(int index) const override;

private:
    float _radius = 0.f;
    ENGINE_FIELDS(SpawnShapeCircle, SpawnShapeBase, _radius)
};

/// Random points in a disc.
class SpawnShapeCircleFilled final : public SpawnShapeBase {
public:
    Vector3 GetPositionForSpawn(int index) const override;

private:
    float _radius = 0.f;
    ENGINE_FIELDS(SpawnShapeCircleFilled, SpawnShapeBase, _radius)
};

/// A block of rows that faces the target. Each row fills from its middle outwards, and the next lies behind it.
class SpawnShapeLine final : public SpawnShapeBase {
public:
    Vector3 GetPositionForSpawn(int index) const override;

private:
    void InitializeInternal() override;

    float _distanceBetweenSpawnPoints = 0.5f;
    float _maxWidth = 3.f;
    Vector2 _yLineDirection{};
    Vector2 _xLineDirection{};
    int _pointsPerLine = 1;
    float _centerOffset = 0.f;
    ENGINE_FIELDS(SpawnShapeLine, SpawnShapeBase, _distanceBetweenSpawnPoints, _maxWidth)
};

struct SpawnShapeBaseExtensions final {
    /// A new shape of the class of that name, or null.
    static std::shared_ptr<SpawnShapeBase> ToSpawnShapeBase(std::string_view value);
};

}  // namespace core
