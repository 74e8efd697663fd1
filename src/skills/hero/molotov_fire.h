#pragma once

#include "battle/utils/cooldown_timer.h"
#include "battle/utils/float_multiplied_by_stat.h"
#include "frame/engine/reusable_object.h"

namespace engine {
class ClipPlayer;
}

namespace core {

/// A burning patch, drawn at radius 1, that hurts the enemies in it at intervals until its time is up.
class MolotovFire final : public pooling::ReusableObject {
public:
    /// `damage` is dealt as given, without the hero's stats.
    void Initialize(float duration, float damage, float hitCooldown, float radius);
    void OnFixedUpdate() override;

private:
    Ref<engine::ClipPlayer> _animation;
    float _dieDownDuration = 0.f;  // how long before the end the clip "DieDown" starts

    CooldownTimer _hitCooldown;
    float _damage = 0.f;
    float _radius = 0.f;
    float _dieDownTime = engine::Infinity;
    ENGINE_FIELDS(MolotovFire, pooling::ReusableObject, _animation, _dieDownDuration)
};

/// The fires that a skill leaves where its projectiles land.
class BurningGround final {
public:
    void Initialize();
    void Dispose() { _fireDuration.Dispose(); }

    float Duration() const { return _fireDuration.Value(); }
    /// The fire keeps the damage that the hero's stats give it now.
    void Ignite(Vector3 point, bool isUniqueSkill) const;

private:
    Ref<MolotovFire> _fire;
    FloatMultipliedByStat _fireDuration;
    float _fireDamage = 0.f;
    float _fireHitCooldown = 0.f;
    float _fireRadius = 0.f;
    ENGINE_RECORD(BurningGround, _fire, _fireDuration, _fireDamage, _fireHitCooldown, _fireRadius)
};

}  // namespace core
