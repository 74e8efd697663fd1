/*
 * Grows a damaging circle, keeps it for a set time, then shrinks it back into its pool. Play
 * starts the growth and schedules Hide, and the physics step animates the scale towards whichever
 * goal the state sets.
 */
#include "characters/enemies/enemy_poison_puddle.h"

#include "battle/core.h"
#include "characters/hero/player_controller.h"
#include "engine/core/register.h"
#include "engine/physics/collider.h"

namespace core {

ENGINE_REGISTER(EnemyPoisonPuddle)

void EnemyPoisonPuddle::Play(float duration, float radius, float damage, float hitCooldown) {
    // Rounding could give 0 for weak hits: 0.3 becomes 0 and is raised to 1.
    _finalDamage = std::max(engine::RoundToInt(damage), 1);
    _hitCooldown = CooldownTimer(hitCooldown);
    _state = PoisonPuddleState::Show;
    _targetScale = _viewScaleMult * radius;
    SetScale(0.f);
    _collider->SetRadius(radius);
    _collider->SetEnabled(true);
    _drying = engine::CallAfter(duration, {this, &EnemyPoisonPuddle::Hide});
}

void EnemyPoisonPuddle::Hide() {
    _state = PoisonPuddleState::Hide;
    _collider->SetEnabled(false);
}

void EnemyPoisonPuddle::OnFixedUpdate() {
    if (_state == PoisonPuddleState::Idle) return;
    const bool dries = _state == PoisonPuddleState::Hide;
    const float goal = dries ? 0.f : _targetScale;
    SetScale(engine::MoveTowards(_currentScale, goal, _scaleAnimationSpeed));
    // The exact comparison relies on MoveTowards stopping at the goal instead of passing it.
    if (_currentScale != goal) return;
    _state = PoisonPuddleState::Idle;
    if (dries) ReturnToCache();
}

void EnemyPoisonPuddle::OnTriggerStayed(engine::Collider&) {
    if (_hitCooldown.IsCool()) DoDamage();
}

// Entering skips the cooldown check but still restarts the cooldown here.
void EnemyPoisonPuddle::DoDamage() {
    Core::Instance().Player()->Hit(static_cast<float>(_finalDamage));
    _hitCooldown.OnAction();
}

void EnemyPoisonPuddle::SetScale(float scale) {
    _currentScale = scale;
    _view->SetLocalScale({scale, scale, 1.f});
}

}  // namespace core
