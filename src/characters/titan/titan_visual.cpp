/*
 * Poses the rig around one point in the world. OnUpdate turns the target into an angle and a
 * distance from the resting body, and springs carry these into the lean, the aim node and the bone
 * offsets, weighted by `_ikWeight`; the walk cycle then follows the distance covered.
 * CacheDefaults must see the untouched rig first, since the springs restart from what it records.
 * Shots play on tracks of their own and light effects that are switched off by game time.
 */
#include "characters/titan/titan_visual.h"

#include <numeric>

#include "characters/base/fx/override_skeleton_bone_transform.h"
#include "engine/animation/skeleton.h"
#include "engine/core/register.h"
#include "frame/utils/collection_extensions.h"

namespace core {

ENGINE_REGISTER(TitanVisual)

namespace {

constexpr float MinAimDistance = 2.f;
/// A pause only creeps towards zero, and the filters divide by the frame's length.
constexpr float PausedTimeScale = 1e-3f;
/// The filters blow up over a run of longer steps.
constexpr float LongestFilterStep = 0.05f;
constexpr float WalkFramesPerSecond = 60.f;
// Arm 0 holds tracks 1 to 3 and arm 1 holds 4 to 6, just short of the walk track at 7; a larger
// number would run into it.
constexpr int TracksPerArm = 3;
constexpr float GunFlashSeconds = 0.3f;
constexpr float LauncherFlashSeconds = 1.f;

}  // namespace

void TitanVisual::OnCreated() {
    CacheDefaults();
    RestartDynamics();
    _skeleton->Node().SetActive(false);
}

void TitanVisual::OnDisabled() {
    EndFlashes(engine::Infinity);  // or they would play again at the next arrival
}

void TitanVisual::CacheDefaults() {
    _target = _aimControl->Position();
    _defaultTargetPosition = Node().InverseTransformPoint(_target);
    _defaultBodyPosition = Node().InverseTransformPoint(_body->Position());
    _bodyControlRotation = _bodyControl->LocalRotation();
    const Vector3 aim = _defaultTargetPosition - _defaultBodyPosition;
    _defaultAimAngleDynamics = engine::AngleOf(engine::ToVector2(aim));
    _defaultAimDistanceDynamics = engine::Length(aim);
    for (auto& offset : _positionOffsets) offset.CaptureRestPose();
    for (auto& offset : _angleOffsets) offset.CaptureRestPose();
    _lastPosition = Node().Position2D();
}

void TitanVisual::RestartDynamics() {
    constexpr bool Precise = true;
    _aimAngleDynamics = {_aimDynamicsSettings, _defaultAimAngleDynamics, Precise};
    _aimDistanceDynamics = {_aimDynamicsSettings, _defaultAimDistanceDynamics, Precise};
    _bodyDynamics = {_bodyDynamicsSettings, 0.f, Precise};
    for (auto& offset : _positionOffsets) offset.Restart();
    for (auto& offset : _angleOffsets) offset.Restart();
}

void TitanVisual::Reset() {
    _skeleton->Node().SetActive(true);
    _skeleton->Reset();
    _skeleton->Play(BaseTrack, _idleAnimation, true);
    // The clip does not run by itself: UpdateWalkAnimation sets its time from the ground covered.
    _skeleton->Play(WalkTrack, _walkAnimation, true).Speed = 0.f;
    _skeleton->Advance(0.f);

    // The hands hang on the aim node, so it must be at rest before they take their places on it.
    RestartDynamics();
    UpdateBodyControl(0.f, 0.f);
    UpdateAimControl(0.f, 0.f, 0.f);
    UpdateBoneOffsets(0.f, 0.f);
    for (const auto& controller : {_rightHandController, _leftHandController, _shadowController}) {
        controller->SetEnabled(true);
        controller->ResetTransform();
    }
    _shadowController->SetEnabled(false);
}

void TitanVisual::OnUpdate() {
    EndFlashes(Clock::Now());
    if (Clock::TimeScale() < PausedTimeScale) return;

    const Vector2 aim = engine::ToVector2(Node().InverseTransformPoint(_target) - _defaultBodyPosition);
    // Face mirrors the rig only at the end of the update, so a target that has just crossed over
    // is still behind it here. Dropping the sign reads (-3, 3) as (3, 3), and keeps the angle
    // between straight down and straight up.
    const float aimAngle = engine::AngleOf({std::abs(aim.x), aim.y});
    const float deltaTime = std::min(Clock::Delta(), LongestFilterStep);
    UpdateBodyControl(aimAngle, deltaTime);
    UpdateAimControl(aimAngle, engine::Length(aim), deltaTime);
    UpdateBoneOffsets(aimAngle, deltaTime);
    UpdateWalkAnimation();
}

void TitanVisual::UpdateBodyControl(float aimAngle, float deltaTime) {
    const float lean = _bodyDynamics.Update(aimAngle * _ikWeight, deltaTime);
    _bodyControl->SetLocalRotation(engine::AroundZ(lean) * _bodyControlRotation);
}

void TitanVisual::UpdateAimControl(float aimAngle, float aimDistance, float deltaTime) {
    const float angle =
        _aimAngleDynamics.Update(engine::Lerp(_defaultAimAngleDynamics, aimAngle, _ikWeight), deltaTime);
    const float wanted = std::max(MinAimDistance, engine::Lerp(_defaultAimDistanceDynamics, aimDistance, _ikWeight));
    // Limited a second time because the spring can swing below the wanted distance, which would
    // pull the aim node into the body.
    const float distance = std::max(MinAimDistance, _aimDistanceDynamics.Update(wanted, deltaTime));
    const Vector2 place = engine::ToVector2(_defaultBodyPosition) + engine::Rotated({distance, 0.f}, angle);
    _aimControl->SetPosition(Node().TransformPoint(engine::ToVector3(place)));
}

void TitanVisual::UpdateBoneOffsets(float aimAngle, float deltaTime) {
    for (auto& offset : _positionOffsets) offset.Update(aimAngle, _ikWeight, deltaTime);
    for (auto& offset : _angleOffsets) offset.Update(aimAngle, _ikWeight, deltaTime);
}

void TitanVisual::UpdateWalkAnimation() {
    const Vector2 position = Node().Position2D();
    const Vector2 moved = position - std::exchange(_lastPosition, position);
    Face(_target.x - position.x);

    engine::Playhead& walk = _skeleton->Current(WalkTrack);
    if (!walk.Clip) return;
    // Positive when the rig moves the way it faces, so it steps backwards in retreat. Distance and
    // not time drives the cycle: at a walk speed of 0.01, a retreat of 0.05 units takes the clip
    // back 0.03 seconds at any frame rate.
    const float forwards = Facing() * engine::Sign(moved.x) * engine::Length(moved);
    walk.Time = engine::Repeat(walk.Time + forwards * WalkFramesPerSecond * _walkAnimationSpeed, walk.Length());
}

void TitanVisual::Face(float dx) {
    const Vector3 scale = Node().LocalScale();
    if (engine::Sign(dx) != Facing()) Node().SetLocalScale({-scale.x, scale.y, scale.z});
}

void TitanVisual::PlayFinalAnimation() {
    if (!std::exchange(_final, true)) PlayOnce(FinalTrack, _finalAnimation);
}

std::array<Ref<SceneObject>, 2> TitanVisual::MachineGunShoot() {
    // The first shot fires guns 0 and 2 on tracks 1 and 4, the next guns 1 and 3 on tracks 2 and
    // 5, so a recoil is not cut off by the shot right after it. The overlays on tracks 3 and 6
    // restart with every shot.
    const int barrel = _shootIndex++ % 2;
    std::array<Ref<SceneObject>, 2> muzzles;
    for (const int arm : {0, 1}) {
        const int tracks = FirstRecoilTrack + arm * TracksPerArm;
        const int gun = 2 * arm + barrel;
        PlayOnce(tracks + barrel, _machineGunAnimations[gun]);
        PlayOnce(tracks + 2, _machineGunAnimationsAdd[arm]);
        PlayVfx(_machineGunPoints[gun].Vfx, GunFlashSeconds);
        muzzles[arm] = _machineGunPoints[gun].Transform;
    }
    return muzzles;
}

const std::vector<int>& TitanVisual::ShuffleLaunchers() {
    // Rebuilt only when the number of launchers changes; otherwise the last order is shuffled
    // again. The range reads this list as it goes, so finish one salvo before asking for another.
    if (_rocketIndices.size() != _rocketLauncherPoints.size()) {
        _rocketIndices.resize(_rocketLauncherPoints.size());
        std::iota(_rocketIndices.begin(), _rocketIndices.end(), 0);
    }
    return utils::ListExtensions::Shuffle(_rocketIndices);
}

Ref<SceneObject> TitanVisual::FireLauncher(int index) {
    const GunPoint& launcher = _rocketLauncherPoints.at(index);
    PlayOnce(FirstLauncherTrack + index, _rocketLauncherAnimations.at(index));
    PlayVfx(launcher.Vfx, LauncherFlashSeconds);
    return launcher.Transform;
}

void TitanVisual::PlayOnce(int track, std::string_view animation) {
    _skeleton->Play(track, animation, false);
    // Frees the track afterwards, so that the finished animation does not stay on top of the lower
    // tracks.
    _skeleton->QueueClear(track);
}

void TitanVisual::PlayVfx(const Ref<SceneObject>& vfx, float duration) {
    // The old entry must go, or its end time would cut the new flash short: fired at 10.0 and
    // again at 10.2, a gun's flash ends at 10.5 and not at 10.3.
    std::erase_if(_flashes, [&](const Flash& flash) { return flash.Vfx == vfx; });
    _flashes.push_back({vfx, Clock::Now() + duration});
    vfx->SetActive(false);
    vfx->SetActive(true);
}

void TitanVisual::EndFlashes(float until) {
    for (const auto& [vfx, endTime] : _flashes) {
        if (vfx && endTime <= until) vfx->SetActive(false);
    }
    std::erase_if(_flashes, [until](const Flash& flash) { return flash.EndTime <= until; });
}

}  // namespace core
