/*
 * Turns an aim angle into the pose of a tower and plays the turret's shots on top. Skills set the
 * angle at once, while the drawn tower trails behind through _visualRotation. Rotation, state and
 * shot have tracks of their own, so none interrupts another. Muzzle distances are measured once at
 * the start and then looked up by angle.
 */
#include "characters/allies/turning_turret_controller.h"

#include "engine/animation/skeleton.h"
#include "engine/core/global_random.h"
#include "engine/core/register.h"

namespace core {

ENGINE_REGISTER(TurningTurretController)

namespace {

enum Track { TurnTrack, StateTrack, ShotTrack };

constexpr float AngleOffset = -engine::Pi / 2;  // the tower is drawn pointing up

// Zero drawn degrees means up: an aim of pi / 2 gives 0, and an aim of 0 gives -90, which wraps to
// 270.
float DrawnDegrees(float towerRadians) {
    return engine::Repeat((towerRadians + AngleOffset) * engine::RadiansToDegrees, 360.f);
}

}  // namespace

void TurningTurretController::OnEnabled() {
    TurretController::OnEnabled();
    _turretSkeleton->Reset();
    // The clip stands still because PoseTower sets its time by hand.
    _turretSkeleton->Play(TurnTrack, _turretRotateAnimation, true).Speed = 0.f;
    _turretSkeleton->Play(StateTrack, _turretInactiveAnimation, true);

    // Starts at a random angle between straight up and straight down, on the left side.
    SetTowerAngle(engine::Pi / 2 + engine::GlobalRandom::Range(0.f, engine::Pi));
    // The spring starts at the aim itself, so the tower does not swing into place when it appears.
    _visualRotation.Setup(_visualRotationF, _visualRotationZ, _visualRotationR, DrawnDegrees(_currentAngle), true);
    FollowAim();
    _turretSkeleton->Advance(0.f);
}

void TurningTurretController::OnStarted() {
    BakeBulletOffsets();
    // Baking leaves the tower in the last measured pose, so it is turned back to its aim.
    FollowAim();
    _turretSkeleton->Advance(0.f);
}

void TurningTurretController::BakeBulletOffsets() {
    for (std::size_t spot = 0; spot < BulletOffsetSpots; ++spot) {
        // The spots lie 360 / 16 = 22.5 degrees apart, so spot 4 is an aim of 90 degrees.
        PoseTower(DrawnDegrees(MaxAngle * static_cast<float>(spot) / BulletOffsetSpots));
        // The pose has to be applied before the positions below are read.
        _turretSkeleton->Advance(0.f);
        _bulletOffsets[spot] = engine::Length(_turretBulletPoint->Position() - _turretTower->Position());
    }
}

float TurningTurretController::TurnTo(float radians) const {
    using engine::RadiansToDegrees;
    // Taking the shortest way, a turn from 350 to 10 degrees gives +20 and not -340.
    return engine::DeltaAngle(_currentAngle * RadiansToDegrees, radians * RadiansToDegrees) * engine::DegreesToRadians;
}

float TurningTurretController::GetBulletOffset(float radians) const {
    // An angle of 33.75 degrees gives place 1.5, halfway between spots 1 and 2.
    const float place = engine::Repeat(radians, MaxAngle) / MaxAngle * BulletOffsetSpots;
    const auto spot = static_cast<std::size_t>(engine::TruncateToInt(place));
    // The remainders join spot 15 to spot 0, and keep the index valid if the place comes out as
    // 16.
    return engine::Lerp(_bulletOffsets[spot % BulletOffsetSpots], _bulletOffsets[(spot + 1) % BulletOffsetSpots],
                        glm::fract(place));
}

Vector3 TurningTurretController::GetBulletPoint(Vector2 direction, float offset) const {
    return engine::ToVector3(TowerPosition() + direction * offset);
}

void TurningTurretController::MyUpdate() {
    // The base updates the skills first, so the tower follows an aim that they set in the same
    // frame. It goes on following while the turret is off.
    TurretController::MyUpdate();
    FollowAim();
    UpdateLongShooting();
}

void TurningTurretController::FollowAim() {
    PoseTower(_visualRotation.Update(DrawnDegrees(_currentAngle), Clock::Delta()));
}

void TurningTurretController::PoseTower(float drawnDegrees) {
    engine::Playhead& turn = _turretSkeleton->Current(TurnTrack);
    // The clip turns clockwise while angles grow the other way, hence the subtraction. With no
    // offset, 90 drawn degrees fall at 0.75 of the clip.
    turn.Time = turn.Length() * glm::fract(1.f - drawnDegrees / 360.f + _turretCircleAnimationOffset);
}

void TurningTurretController::OnActivation() {
    PlayTransition(StateTrack, _turretActivateAnimation, _turretIdleAnimation);
}

void TurningTurretController::OnDeactivation() {
    PlayTransition(StateTrack, _turretDeactivationAnimation, _turretInactiveAnimation);
}

void TurningTurretController::PlayShootAnimation() {
    if (_shootAnimationType != ShootAnimationType::SingleShot) return;
    PlayShot(ShotTrack, _turretShootAnimationTimeScale);
    PlayShootFx();
}

void TurningTurretController::StartShootingAnimation() {
    if (_shootAnimationType != ShootAnimationType::LongShooting) return;
    _longShootingStarted = true;
    _longShootingLoop = false;
    PlayShot(ShotTrack, 1.f);
}

void TurningTurretController::EndShootingAnimation() {
    if (_shootAnimationType != ShootAnimationType::LongShooting) return;
    _longShootingStarted = false;
    // Lets the clip run on from wherever the loop held it, so the shot finishes with its own
    // ending.
    _turretSkeleton->Current(ShotTrack).Speed = _turretShootAnimationTimeScale;
}

void TurningTurretController::UpdateLongShooting() {
    if (!_longShootingStarted) return;
    engine::Playhead& shot = _turretSkeleton->Current(ShotTrack);
    if (!_longShootingLoop) {
        // The clip plays normally up to the loop's start. With a start of 0.4 and a clip of 2
        // seconds, that is 0.8 seconds.
        if (shot.Time < _longShootingAnimation.LoopStartTime * shot.Length()) return;
        _longShootingLoop = true;
        _longShootingLoopStart = Clock::Now();
        // From here the curve sets the time, and the clip's own speed must not add to it.
        shot.Speed = 0.f;
    }
    // With a loop of 0.5 seconds, 1.25 seconds after its start give 2.5 rounds, so a phase of 0.5.
    // The duration must not be zero.
    const float phase = glm::fract((Clock::Now() - _longShootingLoopStart) / _longShootingAnimation.LoopDuration);
    shot.Time = _longShootingAnimation.LoopCurve.Evaluate(phase) * shot.Length();
}

}  // namespace core
