/*
 * Moves the map camera through three nodes: the container travels over the map, the inner
 * container holds the zoom's viewpoint, and the camera's own node takes the shakes. `OnUpdate`
 * turns the pointer into drags or a pan mode, and `OnLateUpdate` then advances the pan or eases
 * the container back within the limits. Zooming to a level or moving to one takes input away,
 * which stops both updates, and `ZoomOut` gives it back. `Initialize` comes first, as it sets the
 * limits and the camera's rest position.
 */
#include "lobby/map/saga_map_camera_controller.h"

#include "engine/canvas/pick_box.h"
#include "engine/core/register.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/tween/node_tweens.h"
#include "frame/events/common_events.h"
#include "frame/events/global_event_manager.h"

namespace lobby {

using engine::Ease;
using engine::Input;
using engine::Tween;

ENGINE_REGISTER(SagaMapCameraController)

void SagaMapCameraController::Initialize() {
    _initialized = true;
    _cameraRest = _camera->Node().LocalPosition();
    SetPosition(_cameraContainer->Position(), 1.f);
    // The limits must be known before the next two calls, which clamp against them.
    DefineCameraMinMaxPositions();
    Reset();
    FitToBounds(false);
    Show();
    events::GlobalEventManager::Subscribe<events::SagaMapCameraShakeEvent>(*this);
}

void SagaMapCameraController::Show() {
    _camera->Node().SetActive(true);
}

void SagaMapCameraController::Hide() {
    _camera->Node().SetActive(false);
}

void SagaMapCameraController::Dispose() {
    events::GlobalEventManager::Unsubscribe(*this);
}

Task<> SagaMapCameraController::ZoomToLevel(Vector3 position, bool animate) {
    TakeInputAway();
    // Only the level's x and z count; the container keeps its height.
    position.y = _cameraContainer->Position().y;
    return MoveHolders(position, _zoomedInLocator->LocalPosition(), animate);
}

Task<> SagaMapCameraController::ZoomOut(bool animate) {
    // Input returns as the zoom starts, not when it ends. The container goes back to x = 0 and
    // keeps its z, so the same stretch of the map stays in sight.
    _isInputEnabled = true;
    const Vector3 position = _cameraContainer->Position();
    return MoveHolders({0.f, position.y, position.z}, _zoomedOutLocator->LocalPosition(), animate);
}

Task<> SagaMapCameraController::MoveHolders(Vector3 target, Vector3 viewpoint, bool animate) {
    target = RestrictPosition(target, 1.f);
    if (!animate) {
        _cameraContainer->SetPosition(target);
        _cameraInnerContainer->SetLocalPosition(viewpoint);
        return {};
    }
    engine::TweenLocalPosition(_cameraInnerContainer, viewpoint, _zoomAnimationDuration).Eased(Ease::InOutCubic);
    // The task follows the container alone, but both tweens last equally long, so the zoom is over
    // when it ends.
    return engine::TweenPosition(_cameraContainer, target, _zoomAnimationDuration).Eased(Ease::InOutCubic).AsTask();
}

Task<> SagaMapCameraController::MoveToLevel(Vector3 position) {
    constexpr float LongestTravel = 3.f;
    TakeInputAway();
    // An older tween of the container would fight the new one over its position.
    Tween::KillAllOf(_cameraContainer);
    const Vector3 from = _cameraContainer->Position();
    const float distance = std::abs(position.z - from.z);
    if (engine::Approximately(distance, 0.f)) return {};

    const Vector3 target = RestrictPosition({from.x, from.y, position.z}, 1.f);
    // Time grows with distance up to a cap: at a speed of 5, a way of 10 takes 2 seconds, while
    // one of 30 takes 3 instead of 6.
    const float seconds = std::min(distance / _moveToLevelSpeed, LongestTravel);
    return engine::TweenPosition(_cameraContainer, target, seconds).Eased(Ease::InOutCubic).AsTask();
}

// A drag or a fling that is cut short must not go on after the next zoom out.
void SagaMapCameraController::TakeInputAway() {
    _isInputEnabled = false;
    _isPointerDown = false;
    _dragVelocity = Vector3(0.f);
    // A pan to a point is kept and goes on once input is back, so its callback still comes.
    if (_pan == Pan::Inertia) _pan = Pan::None;
}

void SagaMapCameraController::PanTo(float x, float z, Callback<> callback) {
    // A locked target outranks the request: nothing moves, and the callback runs at once so that
    // the caller is not left waiting.
    if (_lockOnTarget) return callback();
    // A pan that is replaced reports completion now, before its callback is overwritten.
    std::exchange(_onPanToComplete, nullptr)();
    _onPanToComplete = std::move(callback);
    _panToPos = RestrictPosition({x, 0.f, z}, 1.f);
    _pan = Pan::ToPoint;
}

void SagaMapCameraController::OnUpdate() {
    if (!_isInputEnabled) return;
    if (Input::PointerPressed()) {
        OnPress(Input::PointerPosition());
    } else if (Input::PointerReleased()) {
        OnRelease();
    } else if (_isPointerDown && _pan != Pan::ToPoint) {
        OnHold(Input::PointerPosition());
    }
}

void SagaMapCameraController::OnPress(Vector2 pointer) {
    _prevPointerPosition = pointer;
    _dragVelocity = Vector3(0.f);
    // A touch does not interrupt a pan to a point. The velocity is already cleared above, so
    // letting go does not start a fling either.
    if (_pan == Pan::ToPoint) return;
    _pan = Pan::None;
    _isPointerDown = true;
    _prevPosition = ScreenToWorldPoint(pointer);
}

void SagaMapCameraController::OnHold(Vector2 pointer) {
    constexpr float DragSoftness = 2.5f;
    const Vector2 motion = pointer - std::exchange(_prevPointerPosition, pointer);
    // Half old and half new, in screen units per call: a steady motion of 8 gives 4, then 6, then
    // 7. This evens out a jerky finger before the fling.
    _dragVelocity = AlongAllowedAxes(engine::Lerp(_dragVelocity, Vector3(motion.x, 0.f, motion.y), 0.5f));
    // The grabbed point is not renewed here, because moving the camera by the difference brings
    // that point back under the finger.
    Drag(_prevPosition - ScreenToWorldPoint(pointer), DragSoftness);
}

void SagaMapCameraController::OnRelease() {
    Reset();
    if (_dragVelocity == Vector3(0.f) || _lockOnTarget) return;
    // The camera moves against the finger, hence the minus.
    PanTo(_worldPos - _dragVelocity * PanInertiaSpeed);
    // `PanTo` has just set `ToPoint`, so this must follow it. As inertia, the pan can be stopped
    // by a new press or by `TakeInputAway`.
    _pan = Pan::Inertia;
}

void SagaMapCameraController::Drag(Vector3 delta, float softThickness) {
    delta = AlongAllowedAxes(delta);
    const Vector3 wanted = _cameraContainer->Position() + delta;
    const Vector3 allowed = RestrictPosition(wanted, softThickness);
    // Past the limits the finger's hold on the map slips.
    if (allowed != wanted) _prevPosition -= delta * 0.1f;
    SetPosition(allowed, 1.f);
}

void SagaMapCameraController::Reset() {
    _isPointerDown = false;
    _fitToBounds = true;
    // With a locked target, letting go sends the camera back to it.
    if (!_lockOnTarget) return;
    _panToPos = RestrictPosition(_lockOnTarget->Position(), 1.f);
    _pan = Pan::ToLockedTarget;
}

void SagaMapCameraController::OnLateUpdate() {
    if (!_initialized || !_isInputEnabled) return;
    if (_isControlledByAnimation) {
        // The limits are taken anew each time here, and the container is put inside them without
        // easing.
        DefineCameraMinMaxPositions();
        return FitToBounds(false);
    }
    if (_pan != Pan::None) {
        AdvancePan();
        // Only a pan to the locked target goes on to the fitting below; other pans, and one that
        // has just ended, leave it to a later frame.
        if (_pan != Pan::ToLockedTarget) return;
    }
    if (!_isPointerDown && _fitToBounds) FitToBounds(true);
}

void SagaMapCameraController::AdvancePan() {
    _panToPos = RestrictPosition(_panToPos, 1.f);
    SetPosition(_panToPos, PanToSpeed);
    // `SetPosition` has put the goal in `_worldPos`. Easing slows as it nears the goal, so being
    // within the snap width counts as arrived.
    if (engine::Length(_worldPos - _cameraContainer->Position()) > SoftSnapWidth) return;
    _pan = Pan::None;
    // The mode and the field are cleared before the call, so the callback may start a new pan.
    std::exchange(_onPanToComplete, nullptr)();
}

void SagaMapCameraController::OnEvent(const events::SagaMapCameraShakeEvent&) {
    SceneObject& camera = _camera->Node();
    Tween::KillAllOf(camera);
    // A shake cut short leaves the camera off its place; without this, repeated shakes would add
    // up.
    camera.SetLocalPosition(_cameraRest);
    engine::TweenShake(camera, 0.3f, 1.f);
}

void SagaMapCameraController::DefineCameraMinMaxPositions() {
    _mapBounds = _mapBoundsCollider->WorldBounds();
    // The limits are for the container, not for the view's edge: a map from -50 to 50 with a
    // margin of 10 allows -40 to 40.
    const Vector3 margin = _cameraBounds.Extents + BorderFitSize;
    _xMin = _mapBounds.Min().x + margin.x;
    _xMax = _mapBounds.Max().x - margin.x;
    _zMin = _mapBounds.Min().z + margin.z;
    _zMax = _mapBounds.Max().z - margin.z;
}

void SagaMapCameraController::SetPosition(Vector3 position, float deltaSpeed) {
    const Vector3 from = _cameraContainer->Position();
    _worldPos = {position.x, from.y, position.z};
    // A speed of 1 means a jump, not a slow move. Otherwise the step is a share of what is left:
    // speed 5 at 0.02 seconds covers a tenth. The height passed in is ignored.
    const bool jumps = engine::Approximately(deltaSpeed, 1.f);
    _cameraContainer->SetPosition(jumps ? _worldPos : engine::Lerp(from, _worldPos, Clock::Delta() * deltaSpeed));
}

Vector3 SagaMapCameraController::RestrictPosition(Vector3 point, float softThickness) const {
    // The thickness scales how far past the limits a point may go: one snap width at 1, two and a
    // half for a finger's drag. An axis that may not be panned is not clamped at all.
    const float slack = SoftSnapWidth * softThickness;
    if (_allowPanX) point.x = std::min(std::max(point.x, _xMin - slack), _xMax + slack);
    if (_allowPanZ) point.z = std::min(std::max(point.z, _zMin - slack), _zMax + slack);
    return point;
}

void SagaMapCameraController::FitToBounds(bool smooth) {
    const Vector3 position = _cameraContainer->Position();
    const Vector3 target(std::min(std::max(position.x, _xMin), _xMax), position.y,
                         std::min(std::max(position.z, _zMin), _zMax));
    // Closer than about 0.00001 units counts as inside, which ends the fitting until `Reset` asks
    // for it again.
    if (engine::SquaredLength(target - position) < 1e-10f) {
        _fitToBounds = false;
    } else {
        SetPosition(target, smooth ? FitBoundsSpeed : 1.f);
    }
}

Vector3 SagaMapCameraController::AlongAllowedAxes(Vector3 motion) const {
    return {_allowPanX ? motion.x : 0.f, motion.y, _allowPanZ ? motion.z : 0.f};
}

Vector3 SagaMapCameraController::ScreenToWorldPoint(Vector2 screenPoint) const {
    const auto hit = engine::PickBox::Cast(_camera->ScreenPointToRay(screenPoint), _dragPlaneLayerMask);
    return hit ? hit->Point : Vector3(0.f);
}

}  // namespace lobby
