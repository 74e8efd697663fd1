#pragma once

#include "battle/utils/cooldown_timer.h"
#include "engine/physics/contact_listener.h"
#include "frame/engine/reusable_object.h"

namespace engine {
class CircleCollider;
}

namespace core {

enum class PoisonPuddleState : int { Show, Idle, Hide };

/// Spreads on the ground, hurts the player on every step into it and steadily while inside, and dries up.
class EnemyPoisonPuddle final : public pooling::ReusableObject, public engine::IContactListener {
public:
    /// `damage` is scaled by the difficulty already.
    void Play(float duration, float radius, float damage, float hitCooldown);
    /// From here on the puddle is harmless.
    void Hide();

    void OnFixedUpdate() override;
    void OnTriggerEntered(engine::Collider&) override { DoDamage(); }
    void OnTriggerStayed(engine::Collider&) override;
    void Dispose() override { _drying.Stop(); }

private:
    void DoDamage();
    void SetScale(float scale);

    Ref<SceneObject> _view;
    Ref<engine::CircleCollider> _collider;
    float _viewScaleMult = 1.f;        // the view's scale for a radius of 1
    float _scaleAnimationSpeed = 0.f;  // for each physics step

    CooldownTimer _hitCooldown;
    int _finalDamage = 0;
    PoisonPuddleState _state = PoisonPuddleState::Idle;
    float _currentScale = 0.f;
    float _targetScale = 0.f;
    Task<> _drying;
    ENGINE_FIELDS(EnemyPoisonPuddle, pooling::ReusableObject, _view, _collider, _viewScaleMult, _scaleAnimationSpeed)
};

}  // namespace core
