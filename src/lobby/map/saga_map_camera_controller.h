#pragma once

#include "engine/scene/layers.h"
#include "lobby/map/event_system_listener.h"

namespace engine {
class Camera;
class PickBox;
}  // namespace engine
namespace events {
struct SagaMapCameraShakeEvent;
}

namespace lobby {

/// Moves the map's camera, which hangs in two holders: the outer slides over the ground, and the inner goes between
/// the near and the far viewpoint. The player can drag and fling it only after a zoom out.
class SagaMapCameraController final : public EventSystemListener {
public:
    /// The box that spans the map must have its size by now.
    void Initialize();
    void Show();
    void Hide();
    void Dispose();

    Task<> ZoomToLevel(Vector3 position, bool animate);
    Task<> ZoomOut(bool animate);
    /// Travels along z alone.
    Task<> MoveToLevel(Vector3 position);
    /// Glides there while input is on. The callback runs on arrival, or when another pan takes over.
    void PanTo(float x, float z, Callback<> callback = {});
    void PanTo(Vector3 point, Callback<> callback = {}) { PanTo(point.x, point.z, std::move(callback)); }

    Ref<engine::Camera> Camera() const { return _camera; }
    bool IsInitialized() const { return _initialized; }
    bool IsControlledByAnimation() const { return _isControlledByAnimation; }
    void SetIsControlledByAnimation(bool value) { _isControlledByAnimation = value; }
    const engine::Bounds& GetMapBounds() const { return _mapBounds; }
    bool IsCanDragOver(const Ref<SceneObject>& node) const { return node && !_skipLayer.Contains(node->GetLayer()); }

    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnEvent(const events::SagaMapCameraShakeEvent&);

private:
    /// A pan to a point holds the finger off; a finger stops the other two.
    enum class Pan { None, ToPoint, ToLockedTarget, Inertia };

    void OnPress(Vector2 pointer);
    void OnHold(Vector2 pointer);
    void OnRelease();
    void Drag(Vector3 delta, float softThickness);
    void Reset();
    void TakeInputAway();
    void AdvancePan();
    Task<> MoveHolders(Vector3 target, Vector3 viewpoint, bool animate);

    void DefineCameraMinMaxPositions();
    /// A `deltaSpeed` of 1 jumps; any other closes that share of the distance in a second. The height stays.
    void SetPosition(Vector3 position, float deltaSpeed);
    /// The point within the limits, which give way by `softThickness` times `SoftSnapWidth`.
    Vector3 RestrictPosition(Vector3 point, float softThickness) const;
    void FitToBounds(bool smooth);
    Vector3 AlongAllowedAxes(Vector3 motion) const;
    Vector3 ScreenToWorldPoint(Vector2 screenPoint) const;

    Ref<engine::Camera> _camera;
    Ref<SceneObject> _cameraContainer;
    Ref<SceneObject> _cameraInnerContainer;
    Ref<SceneObject> _zoomedInLocator;
    Ref<SceneObject> _zoomedOutLocator;
    float _zoomAnimationDuration = 0.f;
    engine::LayerMask _dragPlaneLayerMask;
    bool _allowPanX = false;
    bool _allowPanZ = true;
    float _moveToLevelSpeed = 1.f;
    engine::LayerMask _skipLayer;
    Ref<SceneObject> _lockOnTarget;  // optional
    engine::Bounds _cameraBounds{};  // its size is the ground that the camera sees
    Ref<engine::PickBox> _mapBoundsCollider;
    float BorderFitSize = 0.f;
    float SoftSnapWidth = 0.1f;
    float FitBoundsSpeed = 5.f;
    float PanToSpeed = 2.f;
    float PanInertiaSpeed = 0.f;  // world units of glide for each pixel a frame

    engine::Bounds _mapBounds{};
    float _xMin = 0.f, _xMax = 0.f, _zMin = 0.f, _zMax = 0.f;
    Vector3 _cameraRest{0.f};
    Vector3 _worldPos{0.f};      // the last position asked for
    Vector3 _prevPosition{0.f};  // the point of the map that the finger holds
    Vector2 _prevPointerPosition{0.f};
    Vector3 _dragVelocity{0.f};  // pixels a frame, with the screen's y in z
    Pan _pan = Pan::None;
    Vector3 _panToPos{0.f};
    Callback<> _onPanToComplete;
    bool _initialized = false;
    bool _isInputEnabled = false;
    bool _isControlledByAnimation = false;
    bool _isPointerDown = false;
    bool _fitToBounds = false;
    ENGINE_FIELDS(SagaMapCameraController, EventSystemListener, _camera, _cameraContainer, _cameraInnerContainer,
                  _zoomedInLocator, _zoomedOutLocator, _zoomAnimationDuration, _dragPlaneLayerMask, _allowPanX,
                  _allowPanZ, _moveToLevelSpeed, _skipLayer, _lockOnTarget, _cameraBounds, _mapBoundsCollider,
                  BorderFitSize, SoftSnapWidth, FitBoundsSpeed, PanToSpeed, PanInertiaSpeed, _isControlledByAnimation)
};

}  // namespace lobby
