#pragma once

#include <vector>

#include "frame/prelude.h"

namespace engine {
class Camera;
}

namespace lobby {

class SagaMapLevel;

/// A stretch of the map with its markers. It moves by whole cycles to where the camera looks, and is switched off
/// while out of view.
class SagaChunk final : public Component {
public:
    /// Relative to the chunk's position.
    struct LevelInfo {
        Vector3 Position;
        std::vector<Vector3> Waypoints;
    };

    /// `indexOffset` is the number of chunks in a cycle. The callback runs whenever the chunk comes into view.
    void Initialize(Ref<engine::Camera> camera, int index, int indexOffset, float cycleSize,
                    Callback<SagaChunk&> activateCallback);

    /// The box around the floor, relative to the chunk's position.
    const engine::Bounds& Bounds();
    const std::vector<Ref<SagaMapLevel>>& Levels() const { return _levels; }
    LevelInfo GetLevelInfo(int level) const;
    /// Its slot in the endless chain.
    int Index() const { return _currentIndex; }
    bool Visible() const { return _root->IsActiveSelf(); }

    void OnCreated() override;
    void OnLateUpdate() override;

private:
    void FollowCamera();

    Ref<SceneObject> _root;
    Ref<SceneObject> _floor;
    std::vector<Ref<SagaMapLevel>> _levels;

    engine::Bounds _bounds{};
    Ref<engine::Camera> _camera;
    Callback<SagaChunk&> _activateCallback;
    float _cycleSize = 0.f;
    int _currentIndex = 0;
    int _indexOffset = 0;
    ENGINE_FIELDS(SagaChunk, Component, _root, _floor, _levels)
};

}  // namespace lobby
