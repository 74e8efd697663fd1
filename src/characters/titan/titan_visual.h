#pragma once

#include <array>
#include <ranges>
#include <string>
#include <vector>

#include "characters/titan/bone_offset.h"

namespace engine {
class Skeleton;
}

namespace core {

class CharacterControllerBase;
class OverrideSkeletonBoneTransform;

/// The Titan's rig. Its weapons move one point, the target; the rig faces it, leans and aims after it like a heavy
/// machine, and steps as far as it is really moved. It also plays the arrival and the departure, both on real time.
class TitanVisual final : public Component {
public:
    struct GunPoint {
        Ref<SceneObject> Transform;
        Ref<SceneObject> Vfx;
        ENGINE_RECORD(GunPoint, Transform, Vfx)
    };

    Vector3 Target() const { return _target; }
    void SetTarget(Vector3 target) { _target = target; }
    /// Where the arms point at rest.
    Vector3 DefaultTarget() const { return Node().TransformPoint(_defaultTargetPosition); }
    SceneObject& Body() const { return *_body; }
    SceneObject& RightArm() const { return *_rightArm; }
    SceneObject& LeftArm() const { return *_leftArm; }
    /// The direction in which an arm or a muzzle is seen to point, whichever way the rig faces.
    Vector2 BarrelDirection(const SceneObject& barrel) const { return engine::ToVector2(barrel.Right()) * Facing(); }
    float FinalAnimationDuration() const { return _finalAnimationDuration; }

    /// Shows the mech in its idle pose.
    void Reset();
    /// The warning that time is nearly up; it plays once a run.
    void PlayFinalAnimation();

    /// Drops the mech beside the player, who jumps into its cockpit. `root` is moved to the landing spot.
    void Show(Ref<SceneObject> root, Ref<CharacterControllerBase> player, Callback<> landingCallback,
              Callback<> callback);
    /// Blows the mech away, and calls back once the player stands where `root` is.
    void Hide(Ref<SceneObject> root, Ref<CharacterControllerBase> player, Callback<> callback);
    /// In front of the player, or failing that wherever there is room nearby.
    Vector3 GetSpawnPosition(const CharacterControllerBase& player) const;

    /// Fires one barrel of each arm, the other pair than last time, and gives their muzzles.
    std::array<Ref<SceneObject>, 2> MachineGunShoot();
    /// The muzzles of all launchers in a new order. Each launcher fires as its muzzle is read from the range.
    auto RocketLauncherShoot() {
        return ShuffleLaunchers() | std::views::transform([this](int index) { return FireLauncher(index); });
    }

    void OnCreated() override;
    void OnUpdate() override;
    void OnDisabled() override;

private:
    enum Track : int {
        BaseTrack = 0,
        FirstRecoilTrack = 1,  // each arm has two of these and then an overlay
        WalkTrack = 7,
        FinalTrack = 8,
        FirstLauncherTrack = 9,
    };
    struct Flash {
        Ref<SceneObject> Vfx;
        float EndTime;
    };

    float Facing() const { return engine::Sign(Node().LocalScale().x); }
    void Face(float dx);
    void CacheDefaults();
    void RestartDynamics();
    void UpdateBodyControl(float aimAngle, float deltaTime);
    void UpdateAimControl(float aimAngle, float aimDistance, float deltaTime);
    void UpdateBoneOffsets(float aimAngle, float deltaTime);
    void UpdateWalkAnimation();

    void PlayOnce(int track, std::string_view animation);
    /// Restarts an effect, and switches it off after that much game time.
    void PlayVfx(const Ref<SceneObject>& vfx, float duration);
    void EndFlashes(float until);
    const std::vector<int>& ShuffleLaunchers();
    Ref<SceneObject> FireLauncher(int index);

    void SetHandsAiming(bool aiming);
    Task<> Fall(Ref<SceneObject> root, Ref<CharacterControllerBase> player, Callback<> landingCallback,
                Callback<> callback);
    Task<> Drop(Vector3 from);
    Task<> JumpIn(Ref<SceneObject> root, Ref<CharacterControllerBase> player, float delay, float duration);
    Task<> Eject(Ref<SceneObject> root, Ref<CharacterControllerBase> player, Callback<> callback);

    Ref<engine::Skeleton> _skeleton;
    std::string _idleAnimation, _fallAnimation, _finalAnimation, _walkAnimation;
    std::array<std::string, 4> _machineGunAnimations;
    std::array<std::string, 2> _machineGunAnimationsAdd;
    std::vector<std::string> _rocketLauncherAnimations;
    // Three moments of the fall animation, as shares of its length.
    float _fallLandingOffset = 0.f;
    float _playerJumpStart = 0.f;
    float _playerJumpEnd = 0.f;
    float _fallingDuration = 1.f;
    float _walkAnimationSpeed = 1.f;  // seconds of the cycle in a sixtieth of a second, at one unit a second
    float _finalAnimationDuration = 1.f;
    Vector2 _spawnOffset{0.f};
    float _spawnRadius = 2.f;
    Ref<SceneObject> _body, _aimControl, _bodyControl, _rightArm, _leftArm, _playerParent;
    Ref<OverrideSkeletonBoneTransform> _rightHandController, _leftHandController, _shadowController;
    std::array<GunPoint, 4> _machineGunPoints;
    std::vector<GunPoint> _rocketLauncherPoints;
    SecondOrderDynamics::Settings _aimDynamicsSettings{5.f, 0.2f, -1.f};
    SecondOrderDynamics::Settings _bodyDynamicsSettings{5.f, 0.2f, -1.f};
    std::vector<BonePositionOffset> _positionOffsets;
    std::vector<BoneAngleOffset> _angleOffsets;
    Ref<SceneObject> _landingVfx, _walkVfx, _finalVfx;

    // The rest pose, in the rig's own space.
    Quaternion _bodyControlRotation;
    Vector3 _defaultBodyPosition{0.f};
    Vector3 _defaultTargetPosition{0.f};
    float _defaultAimAngleDynamics = 0.f;
    float _defaultAimDistanceDynamics = 0.f;

    SecondOrderDynamics::S _aimAngleDynamics, _aimDistanceDynamics, _bodyDynamics;
    Vector3 _target{0.f};
    Vector2 _lastPosition{0.f};
    float _ikWeight = 1.f;  // how much the target moves the rig: not at all until it has landed
    bool _final = false;
    int _shootIndex = 0;
    std::vector<int> _rocketIndices;
    std::vector<Flash> _flashes;

    ENGINE_FIELDS(TitanVisual, Component, _skeleton, _idleAnimation, _fallAnimation, _finalAnimation, _walkAnimation,
                  _machineGunAnimations, _machineGunAnimationsAdd, _rocketLauncherAnimations, _fallLandingOffset,
                  _playerJumpStart, _playerJumpEnd, _fallingDuration, _walkAnimationSpeed, _finalAnimationDuration,
                  _spawnOffset, _spawnRadius, _body, _aimControl, _bodyControl, _rightArm, _leftArm, _playerParent,
                  _rightHandController, _leftHandController, _shadowController, _machineGunPoints,
                  _rocketLauncherPoints, _aimDynamicsSettings, _bodyDynamicsSettings, _positionOffsets, _angleOffsets,
                  _landingVfx, _walkVfx, _finalVfx)
};

}  // namespace core
