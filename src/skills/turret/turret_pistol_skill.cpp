/*
 * Plans one shot at a time and carries it out over several updates. Without a target, an update
 * picks the enemy that can be hit soonest and fixes the angles, the moment of firing and the
 * expected hit point. Later updates turn the tower towards that angle, dropping the plan if the
 * enemy leaves its course, and then fire. Damage of bullets in flight is booked by enemy id, and
 * the choice of targets passes over enemies whose bookings already cover their health.
 */
#include "skills/turret/turret_pistol_skill.h"

#include "characters/allies/turning_turret_controller.h"
#include "engine/core/register.h"
#include "engine/physics/body.h"
#include "frame/services/log.h"
#include "skills/framework/bullet_damage_config.h"
#include "skills/framework/projectiles.h"
#include "skills/turret/turret_pistol_bullet.h"
#include "ui/sound/sound_manager.h"

namespace core {

ENGINE_REGISTER(TurretPistolSkill)

namespace {

constexpr float MaxDrift = 0.5f;   // of a target from its expected course
constexpr float MaxHaste = 1.25f;  // by which the tower may turn faster than its due

Vector2 VelocityOf(const CharacterControllerBase& character) {
    return character.Rigidbody() ? character.Rigidbody()->Velocity() : Vector2(0.f);
}

Vector2 PositionAfter(const CharacterControllerBase& character, float seconds) {
    return character.Node().Position2D() + VelocityOf(character) * seconds;
}

}  // namespace

void TurretPistolSkill::Initialize() {
    _turret = Owner().As<TurningTurretController>();
    if (!_turret) utils::Log::Error("TurretPistolSkill can be used only by TurningTurretController");
}

void TurretPistolSkill::MyUpdate() {
    if (!_turret) return;
    // A dropped target becomes the previous one, so the selection below can plan for it afresh in
    // the same update.
    if (_target && !IsTargetValid()) SetTarget(nullptr);
    if (!_target) SelectTarget();
    if (!_target) return;

    if (Clock::Now() < _shootTime) {
        using engine::RadiansToDegrees;
        // Progress runs from 0 at planning to 1 at the moment of firing, so the turn is spread
        // over the whole wait. The stored angles are radians and are converted for the
        // interpolation and back.
        const float progress = engine::InverseLerp(_rotationTime, _shootTime, Clock::Now());
        const float degrees =
            engine::LerpAngle(_startAngle * RadiansToDegrees, _targetAngle * RadiansToDegrees, progress);
        _turret->SetTowerAngle(degrees * engine::DegreesToRadians);
    } else {
        // The shot reads the target and its id, so the target may be cleared only afterwards.
        Shoot();
        _shootingCooldown.OnAction();
        SetTarget(nullptr);
    }
}

void TurretPistolSkill::SetTarget(Ref<CharacterControllerBase> target) {
    if (target == _target) return;
    // Clearing the target remembers it as the previous one. Planning from no target overwrites
    // that with null, so the previous target is there just between two plans.
    _previous = std::exchange(_target, target);
    _previousId = std::exchange(_targetId, target ? target->UniqueId() : 0);
}

bool TurretPistolSkill::IsTargetValid() const {
    // The id is compared as well as the reference, since an object whose id has changed is no
    // longer the enemy that was aimed at.
    if (_target->IsDead() || !_target->IsActiveAndEnabled() || _target->UniqueId() != _targetId) return false;
    // Foretells the enemy's place at the hit from its present course. A steady velocity gives no
    // drift; a drift of (0.3, 0.3) passes with 0.18 against 0.25, and (0.4, 0.4) fails with 0.32.
    // Once the moment of firing has passed, drift no longer cancels the shot.
    const Vector2 drift = PositionAfter(*_target, _timeToHit - Clock::Now()) - _hitPoint;
    return engine::SquaredLength(drift) <= MaxDrift * MaxDrift || Clock::Now() > _shootTime;
}

void TurretPistolSkill::SelectTarget() {
    std::optional<Candidate> best;
    // The last target is tried first, without a range check, and if it can still be hit the other
    // enemies are not searched.
    if (_previous && _previous->UniqueId() == _previousId && _previous->IsActiveAndEnabled()) Consider(_previous, best);
    if (!best) {
        SkillHelper::GetAllEnemiesInRange(_characters, _turret->Position(), _range);
        for (const auto& enemy : _characters) Consider(enemy, best);
    }
    if (best) Plan(*best);
}

void TurretPistolSkill::Consider(const Ref<CharacterControllerBase>& enemy, std::optional<Candidate>& best) const {
    if (IsDyingAlready(*enemy)) return;
    const Vector2 position = enemy->Node().Position2D(), velocity = VelocityOf(*enemy);

    // The first solution only tells how long the tower must turn, and the enemy moves on meanwhile.
    AimingHelper aim(_turret->TowerPosition(), _bulletSpeed);
    // The second solution allows for the delay that the first one's angle calls for.
    if (!aim.Aim(position, velocity, 0.f) || !aim.Aim(position, velocity, TimeToReady(aim.AimAngle))) return;
    // A bullet must arrive before its lifetime ends. On equal times the later candidate replaces
    // the earlier one.
    if (aim.TimeToHit >= _bulletDuration || (best && best->Aim.TimeToHit < aim.TimeToHit)) return;

    const float bulletOffset = _turret->GetBulletOffset(aim.AimAngle);
    aim.ApplyBulletOffset(bulletOffset);
    // The offset changes the aim, so the readiness is checked again. A plan of 0.4 seconds is
    // accepted if the tower would need up to 0.5.
    if (TimeToReady(aim.AimAngle) <= MaxHaste * aim.AimTime) best = {enemy, aim, bulletOffset};
}

float TurretPistolSkill::TimeToReady(float radians) const {
    // Turning and reloading run side by side, so the longer one counts. With the defaults a
    // quarter turn takes 0.5 seconds, which outlasts the full cooldown of 0.222.
    const float turning = _additionalAimingTime * std::abs(_turret->TurnTo(radians)) / engine::Pi;
    return std::max(_shootingCooldown.Estimation(), turning);
}

bool TurretPistolSkill::IsDyingAlready(const CharacterControllerBase& enemy) const {
    // With 10 health left, two bullets booked at 5 each make 10000 against 10000, and the enemy is
    // passed over.
    const auto booking = std::ranges::find(_estimatedDamage, enemy.UniqueId(), &Booking::EnemyId);
    return enemy.IsDead() ||
           (booking != _estimatedDamage.end() && booking->Damage >= ApproximateDamage(enemy.Health()));
}

void TurretPistolSkill::Plan(const Candidate& candidate) {
    SetTarget(candidate.Enemy);
    _startAngle = _turret->TowerAngle();
    _targetAngle = candidate.Aim.AimAngle;
    _rotationTime = Clock::Now();
    _shootTime = Clock::Now() + candidate.Aim.AimTime;
    _timeToHit = Clock::Now() + candidate.Aim.TimeToHit;
    _bulletOffset = candidate.BulletOffset;
    // Uses the same forecast as the validity check, so the drift starts at zero.
    _hitPoint = PositionAfter(*candidate.Enemy, candidate.Aim.TimeToHit);
}

void TurretPistolSkill::Shoot() {
    // Snaps to the exact angle, because the last turning update fell short of it, before the
    // muzzle point is asked for.
    _turret->SetTowerAngle(_targetAngle);
    _turret->PlayShootAnimation();
    sound::SoundManager::Instance().Play(_shootSoundId);

    const Vector2 direction{std::cos(_targetAngle), std::sin(_targetAngle)};
    const auto bullet = TakeProjectile(_bullet, _turret->GetBulletPoint(direction, _bulletOffset));
    // `Play` comes first because `Initialize` reads the damage config, and the estimate exists
    // only after `Initialize`.
    bullet->Play(engine::ToVector3(direction), _bulletDuration, _bulletSpeed, _damageConfig, SkillId(), SkillLevel(),
                 IsUniqueSkill(), _isReflectingFromScreenBounds);
    bullet->Initialize(this, *_target, _turret->BlowOf(*_damageConfig));
    AddEstimation(_targetId, bullet->EstimateDamage());
}

void TurretPistolSkill::AddEstimation(int enemy, float damage) {
    // A new booking starts at 0. Each bullet is rounded on its own, here and on removal: two of
    // 1.2345 book 1235 twice, while rounding their sum would give 2469 and not cancel out.
    const auto booking = std::ranges::find(_estimatedDamage, enemy, &Booking::EnemyId);
    (booking == _estimatedDamage.end() ? _estimatedDamage.emplace_back(enemy) : *booking).Damage +=
        ApproximateDamage(damage);
}

void TurretPistolSkill::RemoveEstimation(int enemy, float damage) {
    const auto booking = std::ranges::find(_estimatedDamage, enemy, &Booking::EnemyId);
    if (booking == _estimatedDamage.end()) return;
    booking->Damage -= ApproximateDamage(damage);
    // An entry that is used up is erased, so the list holds only enemies with bullets still under
    // way.
    if (booking->Damage <= 0) _estimatedDamage.erase(booking);
}

}  // namespace core
