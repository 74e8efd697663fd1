#pragma once

#include <array>

#include "battle/utils/second_order_dynamics.h"
#include "characters/allies/turret_controller.h"

namespace core {

/// A turret whose skills aim its tower. The tower is drawn by posing a clip of one full turn, and follows the aim like
/// a spring.
class TurningTurretController final : public TurretController {
public:
    enum class ShootAnimationType : int { SingleShot, LongShooting };
    ENGINE_NESTED_ENUM(ShootAnimationType, SingleShot, LongShooting)

    /// How the shot's clip is held while a beam is on. Places in the clip are shares of its length.
    struct LongShootingAnimationSettings {
        float LoopStartTime = 0.f;
        float LoopDuration = 1.f;  // seconds
        Curve LoopCurve;           // from the loop's phase to a place in the clip

        ENGINE_RECORD(LongShootingAnimationSettings, LoopStartTime, LoopDuration, LoopCurve)
    };

    /// Radians from +x, in [0, 2 pi].
    float TowerAngle() const { return _currentAngle; }
    void SetTowerAngle(float radians) { _currentAngle = engine::Repeat(radians, MaxAngle); }
    /// The shortest turn of the tower to that angle, in radians and with its sign.
    float TurnTo(float radians) const;
    Vector2 TowerPosition() const { return _turretTower->Position2D(); }

    /// The muzzle as it is drawn; it points along its +y.
    const Ref<SceneObject>& GetBulletPointTransform() const { return _turretBulletPoint; }
    /// How far the muzzle is from the tower's pivot at that angle.
    float GetBulletOffset(float radians) const;
    Vector3 GetBulletPoint(Vector2 direction, float offset) const;

    /// For `SingleShot`.
    void PlayShootAnimation();
    /// These two are for `LongShooting`.
    void StartShootingAnimation();
    void EndShootingAnimation();

    void MyUpdate() override;
    void OnEnabled() override;
    void OnStarted() override;

private:
    static constexpr float MaxAngle = 2 * engine::Pi;
    static constexpr std::size_t BulletOffsetSpots = 16;

    void OnActivation() override;
    void OnDeactivation() override;

    void BakeBulletOffsets();
    void PoseTower(float drawnDegrees);
    void FollowAim();
    void UpdateLongShooting();

    Ref<SceneObject> _turretTower;
    Ref<SceneObject> _turretBulletPoint;
    ShootAnimationType _shootAnimationType = ShootAnimationType::SingleShot;
    LongShootingAnimationSettings _longShootingAnimation;
    std::string _turretRotateAnimation = "Circle";  // turns clockwise
    float _turretCircleAnimationOffset = 0.f;       // the share of that clip at which the tower points up
    float _visualRotationF = 5.f;
    float _visualRotationZ = 0.2f;
    float _visualRotationR = -1.f;

    std::array<float, BulletOffsetSpots> _bulletOffsets{};
    SecondOrderDynamics::A _visualRotation;
    float _currentAngle = 0.f;
    float _longShootingLoopStart = 0.f;
    bool _longShootingStarted = false;
    bool _longShootingLoop = false;

    ENGINE_FIELDS(TurningTurretController, TurretController, _turretTower, _turretBulletPoint, _shootAnimationType,
                  _longShootingAnimation, _turretRotateAnimation, _turretCircleAnimationOffset, _visualRotationF,
                  _visualRotationZ, _visualRotationR)
};

}  // namespace core
