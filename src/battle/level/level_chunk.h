#pragma once

#include "frame/prelude.h"

namespace core {

/// A piece of a level's ground. When it falls too far behind the player it jumps ahead and picks new decoration, so two
/// chunks along an axis make that axis endless.
class LevelChunk final : public Component {
public:
    /// Decoration of which only some pieces show at a time.
    struct RandomizedObjects {
        engine::Vector2Int CountRange{0, 2};
        std::vector<Ref<SceneObject>> Objects;

        int GetMaxCount() const { return std::max(1, static_cast<int>(Objects.size())); }
        ENGINE_RECORD(RandomizedObjects, CountRange, Objects)
    };

    void Initialize() { RandomizeObjects(); }
    void MyUpdate();
    void RandomizeObjects();
    void HideBorders() { SetBordersActive(false); }
    void ShowBorders() { SetBordersActive(true); }

    Vector2 Size() const { return _size; }
    const std::vector<RandomizedObjects>& Decoration() const { return _randomizedObjects; }
    /// The level's edges; each is empty where the level is open.
    Ref<SceneObject> BorderLeft() const { return _borderLeft; }
    Ref<SceneObject> BorderRight() const { return _borderRight; }
    Ref<SceneObject> BorderBottom() const { return _borderBottom; }
    Ref<SceneObject> BorderTop() const { return _borderTop; }

private:
    void SetBordersActive(bool active);

    Vector2 _size;
    std::vector<Ref<SceneObject>> _mapBorders;
    Ref<SceneObject> _borderLeft, _borderRight, _borderBottom, _borderTop;
    std::vector<RandomizedObjects> _randomizedObjects;
    ENGINE_FIELDS(LevelChunk, Component, _size, _mapBorders, _borderLeft, _borderRight, _borderBottom, _borderTop,
                  _randomizedObjects)
};

}  // namespace core
