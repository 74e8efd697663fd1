/*
 * Turns a turret's tower towards one enemy and burns whoever stands first in the beam, which need
 * not be the same one. Updates pick the focus, switch the beam and turn the tower; late updates
 * fix the beam to the muzzle; fixed updates cut it at the first enemy hit and deal the damage. The
 * trigger keeps the list of enemies that can burn, while the focus is chosen from all around the
 * tower. Switching the beam off starts the reload and drops the focus, so code that follows a
 * switch has to check the focus again.
 */
#include "skills/turret/turret_laser_skill.h"

#include "characters/allies/turning_turret_controller.h"
#include "characters/enemies/enemy_controller_base.h"
#include "engine/core/register.h"
#include "engine/physics/collider.h"
#include "frame/services/log.h"
#include "frame/utils/math_utils.h"
#include "skills/framework/blow.h"
#include "skills/framework/bullet_damage_config.h"
#include "skills/turret/turret_laser_view.h"

namespace core {

ENGINE_REGISTER(TurretLaserSkill)

bool TurretLaserSkill::Mark::IsAlive() const {
    // The id has to match as well, because a reused object may be alive as a different enemy.
    return Enemy && !Enemy->IsDead() && Enemy->UniqueId() == Id && Enemy->IsActiveAndEnabled();
}

void TurretLaserSkill::OnCreated() {
    _laser->Node().SetActive(false);
}

void TurretLaserSkill::Initialize() {
    _turret = Owner().As<TurningTurretController>();
    if (!_turret) return utils::Log::Error("TurretLaserSkill can be used only by TurningTurretController");
    _trigger->SetSize({_trigger->Size().x, _radius});
    // Half the length as offset makes the box start at the turret: with a radius of 10 it covers 0
    // to 10 ahead.
    _trigger->SetOffset({0.f, _radius / 2});
}

void TurretLaserSkill::Deactivate() {
    if (!_turret) return;
    ToggleLaser(false);
    // ToggleLaser clears the focus only if the beam was on, so it is cleared here for the other
    // case.
    _focusedEnemy = {};
    _enemies.clear();  // the beam still thins away, but burns no one
}

void TurretLaserSkill::OnLateUpdate() {
    if (!_turret) return;
    const SceneObject& muzzle = *_turret->GetBulletPointTransform();
    _laser->Node().SetPosition(muzzle.Position());
    _laser->Node().SetRotation(muzzle.Rotation());
}

void TurretLaserSkill::OnTriggerEntered(engine::Collider& other) {
    if (const auto enemy = other.Node().Get<EnemyControllerBase>()) _enemies.push_back({enemy, enemy->UniqueId()});
}

void TurretLaserSkill::OnTriggerExited(engine::Collider& other) {
    const auto mark = std::ranges::find(_enemies, other.Node().Get<CharacterControllerBase>(), &Mark::Enemy);
    // The mark may be missing, as Deactivate empties the list while enemies can still be inside
    // the trigger.
    if (mark != _enemies.end()) _enemies.erase(mark);
}

TurretLaserSkill::BeamPlace TurretLaserSkill::PlaceOf(const CharacterControllerBase& enemy) const {
    const Vector2 origin = _laser->Node().Position2D(), direction = engine::ToVector2(_laser->Node().Up());
    const Vector2 point = enemy.Node().Position2D();
    const float along = utils::MathUtils::GetNearestPointWeightOnRay(point, origin, direction);
    // Along is the distance up the beam and Aside the distance from its axis: for a beam going
    // straight up from (0, 0), an enemy at (1, 4) has 4 and 1.
    return {along, engine::Length(origin + direction * along - point)};
}

void TurretLaserSkill::MyUpdate() {
    if (!_turret) return;
    if (_focusedEnemy.Enemy && !_focusedEnemy.IsAlive()) ReplaceLostFocus();
    if (!_focusedEnemy.Enemy) {
        ToggleLaser(false);
        SelectFocus();
    }
    if (_focusedEnemy.Enemy) ToggleLaser();
    if (_focusedEnemy.Enemy) Aim();  // a beam that has just gone off took the focus with it
}

// Staying on for someone who is in the beam already keeps the heat that it has built up. A beam that has gone off
// chooses afresh, though it still thins away over the ones it burns.
void TurretLaserSkill::ReplaceLostFocus() {
    // Marks stand in order of entry, so the living enemy that has been in the trigger longest
    // takes over. Without one the focus becomes empty, and MyUpdate switches the beam off.
    const auto next = _laser->IsVisible() ? std::ranges::find_if(_enemies, &Mark::IsAlive) : _enemies.end();
    _focusedEnemy = next == _enemies.end() ? Mark{} : *next;
}

void TurretLaserSkill::SelectFocus() {
    const Vector2 tower = _turret->TowerPosition();
    SkillHelper::GetAllEnemiesInRange(_characters, engine::ToVector3(tower), _radius);
    double bestScore = std::numeric_limits<double>::lowest();
    for (const auto& enemy : _characters) {
        if (!enemy.As<EnemyControllerBase>() || enemy->IsDead()) continue;
        const Vector2 offset = enemy->Node().Position2D() - tower;
        const float nearness = 1.f - engine::Length(offset) / _radius;
        const float alignment = 1.f - std::abs(_turret->TurnTo(std::atan2(offset.y, offset.x))) / engine::Pi;
        // The power is taken in double, since a health of 1e10 would give 1e40, too much for a
        // float. At half the radius and a quarter turn away the other factor is 0.5 * 0.5 = 0.25.
        const double score = std::pow(double{enemy->HealthMax()}, 4) * double{nearness * alignment};
        if (score <= bestScore) continue;
        bestScore = score;
        _focusedEnemy = {enemy, enemy->UniqueId()};
    }
}

void TurretLaserSkill::ToggleLaser() {
    // The reload only holds back a beam that is off; one that is on goes through the checks below.
    if (!_laser->IsVisible() && !_reloadCooldown.IsCool()) return;
    const BeamPlace focus = PlaceOf(*_focusedEnemy.Enemy);
    // A focus behind the muzzle ends a running beam. If the beam is off already, the call changes
    // nothing and the focus stays, so the tower goes on turning towards it. In front but too far
    // aside, the beam keeps its state.
    if (focus.Along <= 0.f) {
        ToggleLaser(false);
    } else if (focus.Aside < _laserWidth) {
        ToggleLaser(true);
    }
}

void TurretLaserSkill::ToggleLaser(bool on) {
    if (_laser->IsVisible() == on) return;
    _laser->SetVisible(on);
    if (on) {
        // Heat is counted from here, so it starts over each time the beam comes on. Switching on
        // needs a focus, as the length is taken from it.
        _firingTime = Clock::Now();
        _laser->SetLength(PlaceOf(*_focusedEnemy.Enemy).Along);
        _turret->StartShootingAnimation();
    } else {
        _turret->EndShootingAnimation();
        _reloadCooldown.OnAction();
        _focusedEnemy = {};
    }
}

void TurretLaserSkill::Aim() {
    const Vector2 offset = _focusedEnemy.Enemy->Node().Position2D() - _turret->TowerPosition();
    const float step = _towerRotationSpeed * engine::DegreesToRadians * Clock::Delta();
    // The turn is limited to one frame's step and does not overshoot: 90 degrees per second over
    // 0.02 seconds allows 1.8 degrees either way.
    const float turn = engine::Clamp(_turret->TurnTo(std::atan2(offset.y, offset.x)), -step, step);
    _turret->SetTowerAngle(_turret->TowerAngle() + turn);
}

// The beam burns on while it thins away.
void TurretLaserSkill::MyFixedUpdate() {
    if (_laser->Node().IsActiveSelf()) Burn();
}

void TurretLaserSkill::Burn() {
    Ref<CharacterControllerBase> first;
    float length = engine::Infinity;
    for (const Mark& mark : _enemies) {
        if (!mark.IsAlive()) continue;
        const BeamPlace place = PlaceOf(*mark.Enemy);
        // Only the nearest enemy in the beam is kept: with two at 6 and 3, the beam ends at 3 and
        // the one behind is shielded.
        if (place.Along <= 0.f || place.Along > length || place.Aside > _laserWidth) continue;
        first = mark.Enemy;
        length = place.Along;
    }
    _laser->SetLength(first ? length : _radius);
    // The cooldown holds back repeated hits on the same enemy; a different one that steps into the
    // beam is burned at once.
    if (!first || (first->UniqueId() == _previouslyDamagedEnemyId && !_damageCooldown.IsCool())) return;
    _previouslyDamagedEnemyId = first->UniqueId();
    _damageCooldown.OnAction();
    Damage(*first);
}

void TurretLaserSkill::Damage(CharacterControllerBase& target) {
    // Heat moves from x to y over the duration: from 1 to 3 in 4 seconds, it is 2 after 2 seconds.
    // The test avoids a division by zero and leaves the damage as it is.
    const float heat = _timeMultiplierDuration > 0.f
                           ? engine::Lerp(_damageTimeMultiplier.x, _damageTimeMultiplier.y,
                                          (Clock::Now() - _firingTime) / _timeMultiplierDuration)
                           : 1.f;
    Blow blow = _turret->BlowOf(*_damageConfig);
    blow.Damage *= heat;
    Strike(target, blow);
    // A beam that is thinning away has lost its focus, so it still hurts but no longer pushes. The
    // push follows the line from the tower to the focus, even if another enemy is hit.
    if (!_focusedEnemy.Enemy) return;
    const Vector2 aim = engine::Normalized(_focusedEnemy.Enemy->Node().Position2D() - _turret->TowerPosition());
    Push(target, aim * heat * _damageConfig->PushForce());
}

}  // namespace core
