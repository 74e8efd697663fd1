/*
 * Moves and zooms the main camera over a map by finger, by script or along with an animation, and
 * keeps the view within limits. Pointer events record up to two fingers and drag at once, while
 * pans, timed zooms, the spring back after a pinch and the return to the limits advance in
 * OnLateUpdate. Each change of zoom goes through UpdateCameraZoom, which also renews the position
 * limits, so a position is restricted after the zoom it belongs to. Initialize has to run first,
 * as it finds the camera.
 */
#include "lobby/flat_map/drag_zoom_2d_camera.h"

#include "engine/canvas/ui_rect.h"
#include "engine/core/register.h"
#include "engine/physics/collider.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "frame/configs/constants.h"
#include "frame/events/common_events.h"
#include "frame/events/global_event_manager.h"
#include "frame/services/device_helper.h"

namespace lobby {
namespace {

using engine::PointerEvent;
using engine::Screen;

constexpr std::size_t MostFingers = 2;
constexpr float DragSoftness = 2.5f;

bool IsWebPlatform() {
    return helpers::PlatformSpecificFactoryHelper::IsFbPlatform();
}

/// The camera's half-height for each unit of zoom.
float SizePerZoom() {
    // A screen of 1920 by 1080 gives 0.5625, and any portrait screen gives 1.
    return IsWebPlatform() ? 1.f : std::min(Screen::Size().y / Screen::Size().x, 1.f);
}

}  // namespace

ENGINE_REGISTER(DragZoom2DCamera)

void DragZoom2DCamera::Initialize() {
    _camera = engine::Camera::Main();
    const Vector2 position = _camera->Node().Position2D();
    _initialized = true;
    // The order matters: the default zoom is derived from the map's bounds, and the limits used by
    // FitToBounds from the zoom. All of it runs again when the screen's size changes.
    _mapBounds = GetMapBounds();
    _lastScreenSize = Screen::Size();
    StartZoomSize = CurrentZoom = CalculateDefaultZoom();
    // A smaller zoom value means a closer view, so the player can come three times as close as at
    // the start.
    _minZoom = StartZoomSize / 3.f;
    UpdateCameraZoom();
    MoveTo(position, 1.f);
    Reset();
    FitToBounds(false);
}

engine::Bounds DragZoom2DCamera::GetMapBounds() const {
    if (const auto collider = Node().Get<engine::BoxCollider>()) return collider->WorldBounds();
    if (const auto rect = Node().Get<engine::UiRect>()) return {Vector3(0.5f), engine::ToVector3(rect->Size() / 2.f)};
    return {Vector3(0.f), Vector3(12.5f)};
}

float DragZoom2DCamera::CalculateDefaultZoom() {
    float multiplier = _maxZoomMultiplier;
    // A multiplier of zero stands for the default from the constants.
    if (engine::Approximately(multiplier, 0.f)) {
        const configs::Constants& constants = configs::Constants::Instance();
        multiplier = _camera->IsOrthographic() ? constants.MAP_CAMERA_MAX_ZOOM_MULT
                                               : constants.MAP_CAMERA_MAX_ZOOM_MULT_PERSPECTIVE;
    }
    if (!IsWebPlatform()) return CalculateDefaultZoomMobile(multiplier);

    const Vector2 WebView{29.4f, 21.7f};
    // The view must fit both ways. At an aspect of 2 the width decides, 29.4 / 2 = 14.7, and the
    // half-height is 7.35. At 1 the height decides, and it is 10.85.
    const float zoom = std::min(WebView.x / _camera->Aspect(), WebView.y) / 2.f;
    _maxZoom = zoom * multiplier;
    return zoom;
}

float DragZoom2DCamera::CalculateDefaultZoomMobile(float multiplier) {
    // An empty map still needs a view of some size.
    const Vector2 map = glm::max(Vector2(_mapBounds.Size()), 0.01f);
    const bool mapIsWider = map.x / map.y > _camera->Aspect();
    const float shown = mapIsWider ? map.y * (1.f - _startCameraMarginY)
                                   : map.x * (1.f - _startCameraMarginX) / std::sqrt(map.x / map.y);
    // For a map of 40 by 20 on a narrower screen, a margin of 0.1 and a multiplier of 1.5, shown
    // is 18. The limit is the smaller of 20 and 27, halved to 10, and the start zoom is 9.
    _maxZoom = std::min(mapIsWider ? map.y : map.x, multiplier * shown) / 2.f;
    return shown / 2.f;
}

void DragZoom2DCamera::UpdateCameraZoom() {
    const float size = CurrentZoom * SizePerZoom();
    _camera->SetOrthographicSize(size);
    _camera->SetFieldOfView(_fovRatio * size);
    DefineBounds();
}

void DragZoom2DCamera::DefineBounds() {
    // The camera's centre has to stay half a view away from the map's edge. With a half-height of
    // 5, an aspect of 2 and no border, a map from -25 to 25 leaves x between -15 and 15.
    const Vector2 margin = Vector2(_camera->Aspect(), 1.f) * _camera->OrthographicSize() + BorderFitSize;
    _min = Vector2(_mapBounds.Min()) + margin;
    _max = Vector2(_mapBounds.Max()) - margin;
    // Where the view is larger than the map, it rests on the map's middle.
    _min = glm::min(_min, Vector2(_mapBounds.Center));
    // For a map from -8 to 8 that margin would give a minimum of 2 and a maximum of -2. Both
    // become 0, which keeps the minimum from exceeding the maximum, as the clamp requires.
    _max = glm::max(_max, Vector2(_mapBounds.Center));
}

void DragZoom2DCamera::OnEnabled() {
    events::GlobalEventManager::Subscribe<events::OrientationChangedEvent>(*this);
    // The orientation may have changed while nobody listened. Before Initialize there is no
    // camera, and the call does nothing.
    HandleOrientationInternal();
}

// The fingers that lift meanwhile are not heard of.
void DragZoom2DCamera::OnDisabled() {
    events::GlobalEventManager::Unsubscribe(*this);
    Reset();
}

void DragZoom2DCamera::HandleOrientationInternal() {
    if (!_camera) return;
    if (_pan == Pan::Inertia) _pan = Pan::None;
    _dragVelocity = Vector2(0.f);
    UpdateCameraZoom();
    FitToBounds(true);
    if (_zoomTo) _zoomTo = engine::Clamp(*_zoomTo, _minZoom, _maxZoom);
}

void DragZoom2DCamera::Zoom(float delta) {
    CurrentZoom = engine::Clamp(CurrentZoom + delta, _minZoom, _maxZoom);
    UpdateCameraZoom();
}

void DragZoom2DCamera::SetZoom(float zoom) {
    // Here 0 is the widest view and 1 the closest. With limits of 9 and 3, a zoom of 0.5 gives 6.
    CurrentZoom = engine::Lerp(_maxZoom, _minZoom, zoom);
    UpdateCameraZoom();
    FitToBounds(false);
}

void DragZoom2DCamera::ZoomMinMax(float zoom, float speed) {
    // Only sets the goal, on the same scale as SetZoom. AdvanceZoomTo takes the steps.
    _zoomTo = engine::Lerp(_maxZoom, _minZoom, zoom);
    _zoomToSpeed = speed;
}

void DragZoom2DCamera::PanTo(float x, float y, Callback<> callback) {
    // A locked target keeps the camera, but the callback still runs so that whoever waits for it
    // can go on.
    if (_lockOnTarget) return callback();
    // The pan that is replaced reports first. Its callback is taken out of the field before the
    // call, so it cannot run twice.
    std::exchange(_onPanToComplete, nullptr)();
    _onPanToComplete = std::move(callback);
    _panToPos = RestrictPosition({x, y}, 1.f);
    _pan = Pan::ToPoint;
}

void DragZoom2DCamera::SetPosition(Vector3 point) {
    MoveTo(RestrictPosition(point, 0.f), 1.f);
    // The pan is cleared before the callback runs, so that a pan started by the callback is kept.
    _pan = Pan::None;
    std::exchange(_onPanToComplete, nullptr)();
}

void DragZoom2DCamera::OnPointerDown(const PointerEvent& event) {
    if (!_camera) {
        return engine::LogError("DragZoom2DCamera::OnPointerDown has no camera; active: {}, position: ({}, {})",
                                Node().IsActiveInHierarchy(), event.Position.x, event.Position.y);
    }
    // A touch stops a glide even if the finger is then not accepted.
    if (_pan == Pan::Inertia) _pan = Pan::None;
    _dragVelocity = Vector2(0.f);
    if (_fingers.size() >= MostFingers || _pan == Pan::ToPoint || !_inputEnabled) return;
    _pan = Pan::None;
    if (std::ranges::find(_fingers, event.PointerId) != _fingers.end()) return;
    _fingers.push_back(event.PointerId);
    // A second finger moves the grip to the midpoint, so the grip is taken anew to keep the map
    // from jumping.
    _prevPosition = ScreenToWorldPoint(GripPoint(event.Position));
}

// A pan to a point leaves the map where it is but still hears how fast the finger goes, so that a fling can take over.
void DragZoom2DCamera::OnDrag(const PointerEvent& event) {
    if (!_inputEnabled) return;
    // Averages the old speed with the new movement: from rest, two moves of 8 give 4 and then 6.
    _dragVelocity = engine::Lerp(_dragVelocity, event.Delta, 0.5f);
    if (_pan == Pan::ToPoint || std::ranges::find(_fingers, event.PointerId) == _fingers.end()) return;
    if (!IsCanDragOver(event.Dragged)) return OnPointerUp(event);
    _pan = Pan::None;
    _isDragging = true;
    // The camera moves by the distance that the grip slipped over the map. That brings the same
    // map point back under the finger, so the grip need not be stored again.
    Drag(_prevPosition - ScreenToWorldPoint(GripPoint(event.Position)), DragSoftness);
    if (_fingers.size() == MostFingers) Pinch();
}

void DragZoom2DCamera::OnPointerUp(const PointerEvent& event) {
    // A finger that was kept off, as during a pan to a point, may still fling.
    std::erase(_fingers, event.PointerId);
    if (!_fingers.empty()) {
        // The grip falls back from the midpoint to the finger that is left, which would otherwise
        // pull the map along.
        _prevPosition = ScreenToWorldPoint(GripPoint(event.Position));
        return;
    }
    Reset();
    if (_dragVelocity == Vector2(0.f) || _lockOnTarget) return;
    // The camera runs against the finger, so that the map glides on in the direction of the fling.
    const Vector2 glide = Vector2(_worldPos) - _dragVelocity * PanInertiaSpeed;
    PanTo(glide.x, glide.y, nullptr);
    // PanTo has marked this as a pan to a point, which ignores fingers. As inertia it can be
    // stopped by a touch.
    _pan = Pan::Inertia;
}

Vector2 DragZoom2DCamera::GripPoint(Vector2 otherwise) const {
    const engine::Touch* const first = GetTouch(_fingers.front());
    const engine::Touch* const last = GetTouch(_fingers.back());
    // With one finger both touches are the same and the midpoint is its own position. The event's
    // position serves when no touch is found.
    return first && last ? (first->Position + last->Position) / 2.f : otherwise;
}

void DragZoom2DCamera::Pinch() {
    const engine::Touch* const first = GetTouch(_fingers.front());
    const engine::Touch* const last = GetTouch(_fingers.back());
    if (!first || !last) return;
    const Vector2 span = last->Position - first->Position;
    // The former span is rebuilt from the movements. Fingers that go from 300 to 280 apart give
    // 20, which raises the zoom value and widens the view.
    const float narrowed = engine::Length(span - last->Delta + first->Delta) - engine::Length(span);
    if (std::abs(narrowed) < 0.001f) return;
    _isZooming = true;
    Zoom(narrowed * Clock::Delta() * ZoomInSpeed);
}

void DragZoom2DCamera::Drag(Vector3 delta, float softThickness) {
    const Vector2 wanted = _camera->Node().Position() + delta;
    const Vector2 allowed = RestrictPosition(wanted, softThickness);
    // Past the limits the hold on the map slips.
    if (allowed != wanted) _prevPosition -= delta * 0.1f;
    MoveTo(allowed, 1.f);
}

void DragZoom2DCamera::Reset() {
    _fingers.clear();
    _isDragging = false;
    _fitToBounds = true;
    // Only a pinch sets off the spring back to the start zoom, and only once the fingers are gone.
    if (std::exchange(_isZooming, false)) _startZoomOut = true;
    if (!_lockOnTarget) return;
    _panToPos = _lockOnTarget->Position2D();
    _pan = Pan::ToLockedTarget;
}

void DragZoom2DCamera::OnLateUpdate() {
    if (!_initialized) return;
    if (IsControlledByAnimation()) return FollowAnimation();
    if (_zoomTo) AdvanceZoomTo();
    if (_pan != Pan::None) {
        AdvancePan();
        // A pan to a point or a glide skips the rest, including the check of the screen's size,
        // which waits for a later frame.
        if (_pan != Pan::ToLockedTarget) return;
    }
    if (_fingers.empty() && _startZoomOut) SpringZoomBack();
    if (_fingers.empty() && !_startZoomOut && _fitToBounds) FitToBounds(true);
    if (Screen::Size() != _lastScreenSize) Initialize();
}

void DragZoom2DCamera::FollowAnimation() {
    // Reverses the scaling in UpdateCameraZoom, which then writes back the size that the animation
    // chose and renews the limits for it.
    CurrentZoom = _camera->OrthographicSize() / SizePerZoom();
    _mapBounds = GetMapBounds();
    UpdateCameraZoom();
    FitToBounds(false);
}

void DragZoom2DCamera::AdvanceZoomTo() {
    const float target = _zoomTo.value_or(CurrentZoom);
    if (engine::Approximately(CurrentZoom, target)) return StopZoomMinMax();
    Zoom(engine::MoveTowards(CurrentZoom, target, _zoomToSpeed * Clock::Delta()) - CurrentZoom);
    // The new zoom has moved the limits, so the fit is requested again and goes on in later frames
    // if needed.
    _fitToBounds = true;
    FitToBounds(true);
}

void DragZoom2DCamera::AdvancePan() {
    // The limits may have changed since the goal was set, for example by a timed zoom.
    _panToPos = RestrictPosition(_panToPos, 1.f);
    MoveTo(_panToPos, PanToSpeed);
    // A pan has arrived within SoftSnapWidth of its goal, as the smoothed approach need not hit it
    // exactly.
    if (engine::Length(_worldPos - _camera->Node().Position()) > SoftSnapWidth) return;
    _pan = Pan::None;
    std::exchange(_onPanToComplete, nullptr)();
}

void DragZoom2DCamera::SpringZoomBack() {
    CurrentZoom = engine::Lerp(CurrentZoom, StartZoomSize, ZoomOutSpeed);
    _startZoomOut = std::abs(CurrentZoom - StartZoomSize) > 0.001f;
    // Interpolation only comes closer and closer, so the last 0.001 is skipped.
    if (!_startZoomOut) CurrentZoom = StartZoomSize;
    UpdateCameraZoom();
    FitToBounds(false);
}

void DragZoom2DCamera::MoveTo(Vector2 position, float deltaSpeed) {
    SceneObject& camera = _camera->Node();
    _worldPos = {position, GetCameraZForPosition(position)};
    // A speed of exactly 1 means at once. With other speeds _worldPos already holds the goal while
    // the camera still follows.
    camera.SetPosition(deltaSpeed == 1.f ? _worldPos
                                         : engine::Lerp(camera.Position(), _worldPos, Clock::Delta() * deltaSpeed));
}

Vector2 DragZoom2DCamera::RestrictPosition(Vector2 point, float softThickness) const {
    // A thickness of 0 stops at the limits, and 2.5 allows two and a half times SoftSnapWidth
    // beyond them.
    const float slack = SoftSnapWidth * softThickness;
    return glm::clamp(point, _min - slack, _max + slack);
}

void DragZoom2DCamera::FitToBounds(bool smooth) {
    const Vector2 position = _camera->Node().Position2D();
    const Vector2 target = RestrictPosition(position, 0.f);
    // Compares squares, so the camera counts as inside when it is less than 0.00001 away.
    if (engine::SquaredLength(target - position) < 1e-10f) {
        _fitToBounds = false;
    } else {
        MoveTo(target, smooth ? FitBoundsSpeed : 1.f);
    }
}

bool DragZoom2DCamera::IsOutOfBoundsPos() const {
    const Vector2 position = _camera->Node().Position2D();
    return RestrictPosition(position, 0.f) != position;
}

Vector3 DragZoom2DCamera::GetTouchPosition(int fingerId) const {
    const engine::Touch* const touch = GetTouch(fingerId);
    // A finger that is not on the screen yields the camera's last goal instead.
    return touch ? ScreenToWorldPoint(touch->Position) : _worldPos;
}

Vector3 DragZoom2DCamera::ScreenToWorldPoint(Vector2 screenPoint) const {
    // One depth for all calls lets Drag subtract two grips measured at the same distance from the
    // camera.
    constexpr float Depth = 12.f;
    return _camera->ScreenToWorld({screenPoint, Depth});
}

}  // namespace lobby
