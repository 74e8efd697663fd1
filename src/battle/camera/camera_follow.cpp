/*
 * Moves the level's camera after its target. Follow takes the aim point, which glides from the old
 * view to a new target, and lets the limiters correct the position last. Limiters come and go
 * through the guards that AddLimiter returns.
 */
#include "battle/camera/camera_follow.h"

#include "battle/camera/camera_movement_limiter.h"
#include "battle/core.h"
#include "battle/core_constants.h"
#include "engine/core/register.h"
#include "engine/render/camera.h"
#include "frame/utils/camera_extensions.h"
#include "frame/utils/math_utils.h"

namespace core {

ENGINE_REGISTER(CameraFollow)

Ref<CameraFollow> CameraFollow::Current() {
    return Core::IsInBattleState() ? Core::Instance().Camera() : nullptr;
}

void CameraFollow::Initialize(Ref<SceneObject> target, bool instant) {
    _target = target;
    if (instant) {
        SetPosition(target->Position());
    } else {
        // The glide starts from where the camera stands, so a switch in the middle of another one
        // does not jump.
        _previousTargetPosition = Position();
        _transitionTime = Clock::UnscaledNow();
    }
}

Guard CameraFollow::AddLimiter(Ref<CameraMovementLimiter> limiter) {
    if (!limiter) return {};
    // A list keeps the other iterators valid when one limiter is erased. The guard may outlive the
    // camera, hence the check.
    return Guard([camera = Ref(this), node = _limiters.insert(_limiters.end(), limiter)] {
        if (camera) camera->_limiters.erase(node);
    });
}

void CameraFollow::SetZoom(ZoomId zoom) {
    _zoomTweener.Kill();
    const CoreConstants& constants = Core::Instance().Constants();
    _zoomTweener = engine::TweenValue(_camera, &engine::Camera::OrthographicSize, &engine::Camera::SetOrthographicSize,
                                      constants.GetCameraZoomValue(zoom), constants.CameraZoomTime);
}

Vector2 CameraFollow::OrthoSize() const {
    return utils::CameraExtensions::GetOrthoSize(*_camera);
}

void CameraFollow::Follow() {
    if (!_target || !IsEnabled()) return;
    const Vector3 position = engine::Lerp(Position(), AimPoint(), Clock::UnscaledNow() * _moveSpeed);
    SetPosition(_limiters.empty() ? position
                                  : engine::ToVector3(BoundaryLimiter::Limit(_limiters, position, OrthoSize() / 2.f)));
}

Vector3 CameraFollow::AimPoint() const {
    const float now = Clock::UnscaledNow();
    const float end = _transitionTime + _transitionDuration;
    // The start time is initially far in the past, so without a switch the target is used
    // directly. A duration of 0 also ends here, before SmoothStep gets an empty range.
    if (now >= end) return _target->Position();
    return engine::Lerp(_previousTargetPosition, _target->Position(),
                        utils::MathUtils::SmoothStep(_transitionTime, end, now));
}

}  // namespace core
