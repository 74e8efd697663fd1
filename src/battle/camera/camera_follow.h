#pragma once

#include <list>

#include "battle/camera/zoom_id.h"
#include "engine/tween/tween.h"
#include "frame/prelude.h"

namespace engine {
class Camera;
}

namespace core {

class CameraMovementLimiter;

/// The level's camera. It sits on its target, glides over when the target changes, and stays inside the limiters.
class CameraFollow final : public Component {
public:
    /// The level's camera, or nothing outside a level and while one loads.
    static Ref<CameraFollow> Current();

    void Initialize(Ref<SceneObject> target, bool instant);
    /// The limiter counts until the guard is dropped.
    Guard AddLimiter(Ref<CameraMovementLimiter> limiter);
    void SetZoom(ZoomId zoom);
    /// Takes this frame's place. What is pinned to the view calls it first, so as not to trail by a frame.
    void Follow();

    const Ref<engine::Camera>& Camera() const { return _camera; }
    SceneObject& Transform() const { return Node(); }
    Vector3 Position() const { return Node().Position(); }
    void SetPosition(Vector3 position) { Node().SetPosition(position); }
    /// The width and height of the view in world units.
    Vector2 OrthoSize() const;
    engine::Rect View() const { return engine::Rect::FromCenter(Node().Position2D(), OrthoSize()); }

    void OnLateUpdate() override { Follow(); }
    void OnDisabled() override { _zoomTweener.Kill(); }

private:
    Vector3 AimPoint() const;

    float _moveSpeed = 10.f;
    Ref<engine::Camera> _camera;
    float _transitionDuration = 1.f;  // unscaled seconds
    std::list<Ref<CameraMovementLimiter>> _limiters;
    Ref<SceneObject> _target;
    Vector3 _previousTargetPosition{};
    float _transitionTime = -100500.f;
    engine::Tween _zoomTweener;
    ENGINE_FIELDS(CameraFollow, Component, _moveSpeed, _camera, _transitionDuration)
};

}  // namespace core
