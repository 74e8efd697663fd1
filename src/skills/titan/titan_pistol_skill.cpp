/*
 * Aims the Titan's arms at one enemy and fires from them. Each update keeps or replaces the
 * target, moves the rig's aim point towards it, or towards the default point if there is none, and
 * fires once both barrels point closely enough at it. The rig holds the current aim, which in turn
 * weighs on the choice of the next target.
 */
#include "skills/titan/titan_pistol_skill.h"

#include "characters/titan/titan_controller.h"
#include "characters/titan/titan_visual.h"
#include "engine/core/register.h"
#include "frame/services/log.h"
#include "skills/framework/projectiles.h"
#include "skills/titan/titan_pistol_bullet.h"
#include "ui/sound/sound_manager.h"

namespace core {

ENGINE_REGISTER(TitanPistolSkill)

namespace {

constexpr float MinRange = 3.f;  // the arms cannot converge on anything nearer
// From here on the weight is 0, though such an enemy is still taken when no one weighs more.
constexpr float WeighedRange = 10.f;
constexpr float TurnAroundWeight = 0.25f;
constexpr float SwingSpeed = 15.f;
constexpr float AimTolerance = 20.f;  // degrees

}  // namespace

void TitanPistolSkill::Initialize() {
    _titan = Owner().As<TitanController>();
    if (!_titan) utils::Log::Error("TitanPistolSkill can be used only by TitanController");
}

void TitanPistolSkill::MyUpdate() {
    if (!_titan) return;
    // The id tells whether the object still stands for the enemy that was chosen, as a reused one
    // may be alive and in range. CanAimAt goes first because it also rejects null.
    if (!CanAimAt(_target) || _target->UniqueId() != _targetId) SelectTarget();

    const TitanVisual& rig = _titan->TitanVisual();
    const Vector3 point = _target ? _target->Position() : rig.DefaultTarget();
    SwingTowards(point);
    // TryAction comes last, so that the cooldown is not spent while the arms are still swinging.
    if (_target && PointsAt(rig.RightArm(), point) && PointsAt(rig.LeftArm(), point) && _shootingCooldown.TryAction()) {
        Fire();
    }
}

bool TitanPistolSkill::CanAimAt(const Ref<CharacterControllerBase>& enemy) const {
    if (!enemy || enemy->IsDead() || !enemy->IsActiveAndEnabled()) return false;
    const Vector2 away = enemy->Node().Position2D() - _titan->TitanVisual().Body().Position2D();
    return engine::SquaredLength(away) >= MinRange * MinRange;
}

float TitanPistolSkill::WeightOf(const CharacterControllerBase& enemy) const {
    const TitanVisual& rig = _titan->TitanVisual();
    const Vector2 aim = engine::ToVector2(rig.Target()) - rig.Body().Position2D();
    const Vector2 away = enemy.Node().Position2D() - rig.Body().Position2D();
    const float nearness = 1.f - std::min(engine::Length(away) / WeighedRange, 1.f);
    const float alignment = 1.f - engine::AngleBetween(aim, away) / 180.f;
    const float side = engine::Sign(aim.x) == engine::Sign(away.x) ? 1.f : TurnAroundWeight;
    // The fourth power lets toughness dominate: double the health weighs 16 times as much. An
    // enemy 5 units away, 90 degrees off the aim and on the other side gets 0.5 * 0.5 * 0.25 =
    // 1/16, which double the health just makes up for.
    return std::pow(enemy.HealthMax(), 4.f) * nearness * alignment * side;
}

void TitanPistolSkill::SelectTarget() {
    _target = nullptr;
    float best = 0.f;
    SkillHelper::GetAllEnemiesOnScreen(_characters);
    for (const auto& enemy : _characters) {
        if (!CanAimAt(enemy)) continue;
        const float weight = WeightOf(*enemy);
        // The first enemy that can be aimed at is taken even with a weight of 0; after that only a
        // greater weight replaces it. If there is none, the target stays null and the guns rest.
        if (_target && best >= weight) continue;
        _target = enemy;
        _targetId = enemy->UniqueId();
        best = weight;
    }
}

void TitanPistolSkill::SwingTowards(Vector3 point) {
    TitanVisual& rig = _titan->TitanVisual();
    const float middle = rig.Body().Position().x;
    // A point on the other side of the body is taken in one jump, as a gradual move would drag the
    // aim across the mech itself.
    if (engine::Sign(rig.Target().x - middle) != engine::Sign(point.x - middle)) return rig.SetTarget(point);
    rig.SetTarget(engine::ToVector3(
        engine::MoveTowards(engine::ToVector2(rig.Target()), engine::ToVector2(point), SwingSpeed * Clock::Delta())));
}

bool TitanPistolSkill::PointsAt(const SceneObject& arm, Vector3 point) const {
    const Vector2 wanted = engine::ToVector2(point) - arm.Position2D();
    return engine::AngleBetween(_titan->TitanVisual().BarrelDirection(arm), wanted) < AimTolerance;
}

void TitanPistolSkill::Fire() {
    sound::SoundManager::Instance().Play(_shootSoundId);
    TitanVisual& rig = _titan->TitanVisual();
    for (const Ref<SceneObject>& muzzle : rig.MachineGunShoot()) {
        const auto bullet = TakeProjectile(_bullet, muzzle->Position());
        bullet->Play(engine::ToVector3(rig.BarrelDirection(*muzzle)), _bulletDuration, _bulletSpeed, _damageConfig,
                     SkillId(), SkillLevel(), IsUniqueSkill(), _isReflectingFromScreenBounds);
        // Needed for every round, since OnHit ignores enemies until it knows the Titan.
        bullet->SetShooter(_titan);
    }
}

}  // namespace core
