#pragma once

#include "engine/scene/layers.h"
#include "lobby/flat_map/base_camera_controller.h"

namespace engine {
class Camera;
}
namespace events {
struct OrientationChangedEvent;
}

namespace lobby {

/// Moves the main camera over a flat map, which is the box collider or rectangle of this object. The player drags and
/// flings it, and pinches if multi-touch is on; let go, it springs back into the map and to its first zoom. A zoom is
/// half the view's longer side, so a smaller one is closer.
class DragZoom2DCamera final : public BaseCameraController {
public:
    /// Nothing works before this.
    void Initialize() override;
    bool IsInitialized() const { return _initialized; }

    bool Enabled() const override { return _inputEnabled; }
    void SetInputEnabled(bool enabled) override { _inputEnabled = enabled; }
    bool IsZooming() const override { return _isZooming; }
    bool IsDragging() const override { return _isDragging; }
    bool IsOutOfBoundsPos() const;

    void PanTo(float x, float y, Callback<> callback) override;
    void PanTo(Vector3 point, Callback<> callback) override { PanTo(point.x, point.y, std::move(callback)); }
    void SetPosition(Vector3 point) override;

    void Zoom(float delta);
    /// For these two, 0 is all the way out and 1 all the way in.
    void SetZoom(float zoom);
    void ZoomMinMax(float zoom, float speed);
    void StopZoomMinMax() { _zoomTo.reset(); }

    float GetCameraZForPosition(Vector2 position) const { return _cameraZ + position.y * _cameraYtoZFactor; }
    /// The world point under that finger, or where the camera is going when it is not down.
    Vector3 GetTouchPosition(int fingerId) const;
    Vector3 ScreenToWorldPoint(Vector2 screenPoint) const;
    bool IsCanDragOver(const Ref<SceneObject>& node) const { return node && !_skipLayer.Contains(node->GetLayer()); }

    void OnEnabled() override;
    void OnDisabled() override;
    void OnLateUpdate() override;
    void OnEvent(const events::OrientationChangedEvent&) { HandleOrientationInternal(); }
    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnDrag(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;

private:
    /// A pan to a point holds the fingers off; a finger stops the other two.
    enum class Pan { None, ToPoint, ToLockedTarget, Inertia };

    engine::Bounds GetMapBounds() const;
    /// These two also set `_maxZoom`.
    float CalculateDefaultZoom();
    float CalculateDefaultZoomMobile(float multiplier);
    void HandleOrientationInternal();
    void UpdateCameraZoom();
    void DefineBounds();
    void FollowAnimation();
    void AdvanceZoomTo();
    void AdvancePan();
    void SpringZoomBack();

    /// The screen point between the fingers that are down.
    Vector2 GripPoint(Vector2 otherwise) const;
    void Pinch();
    void Drag(Vector3 delta, float softThickness);
    void Reset();

    /// A `deltaSpeed` of 1 jumps; any other closes that share of the distance in a second.
    void MoveTo(Vector2 position, float deltaSpeed);
    /// The point within the limits, which give way by `softThickness` times `SoftSnapWidth`.
    Vector2 RestrictPosition(Vector2 point, float softThickness) const;
    void FitToBounds(bool smooth);

    engine::LayerMask _skipLayer;
    float _startCameraMarginX = 0.f;  // the shares of the map that the first view leaves out
    float _startCameraMarginY = 0.f;
    Ref<SceneObject> _lockOnTarget;  // optional
    float ZoomOutSpeed = 0.25f;
    float ZoomInSpeed = 0.25f;
    float BorderFitSize = 0.f;
    float SoftSnapWidth = 0.1f;
    float FitBoundsSpeed = 5.f;
    float PanToSpeed = 2.f;
    float PanInertiaSpeed = 0.f;  // world units of glide for each pixel a frame
    float _cameraZ = -10.f;
    float _cameraYtoZFactor = 0.f;
    float _fovRatio = 10.f;
    float _maxZoomMultiplier = 1.125f;  // 0 takes the game's constant

    Ref<engine::Camera> _camera;
    engine::Bounds _mapBounds{};
    Vector2 _lastScreenSize{0.f};
    Vector2 _min{0.f}, _max{0.f};  // the limits of the camera's position
    float StartZoomSize = 0.f;
    float CurrentZoom = 0.f;
    float _minZoom = 0.f, _maxZoom = 0.f;
    std::optional<float> _zoomTo;
    float _zoomToSpeed = 1.f;

    std::vector<int> _fingers;
    Vector3 _prevPosition{0.f};  // the point of the map that the fingers hold
    Vector2 _dragVelocity{0.f};  // pixels a frame
    Vector3 _worldPos{0.f};      // the last position asked for
    Pan _pan = Pan::None;
    Vector2 _panToPos{0.f};
    Callback<> _onPanToComplete;
    bool _initialized = false;
    bool _inputEnabled = true;
    bool _isDragging = false;
    bool _isZooming = false;
    bool _startZoomOut = false;
    bool _fitToBounds = false;
    ENGINE_FIELDS(DragZoom2DCamera, BaseCameraController, _skipLayer, _startCameraMarginX, _startCameraMarginY,
                  _lockOnTarget, ZoomOutSpeed, ZoomInSpeed, BorderFitSize, SoftSnapWidth, FitBoundsSpeed, PanToSpeed,
                  PanInertiaSpeed, _cameraZ, _cameraYtoZFactor, _fovRatio, _maxZoomMultiplier)
};

}  // namespace lobby
