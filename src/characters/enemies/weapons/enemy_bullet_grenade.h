#pragma once

#include "characters/base/fx/fx_activate_action.h"
#include "characters/enemies/enemy_bullet_base.h"
#include "ui/sound/sound_id.h"

namespace core {

class EnemyPoisonPuddle;
class ReusableFxTimed;

/// The point at time `t`, from 0 to 1, of a lob that rises as high as it is long, and at least 5 units.
Vector3 PointOnLob(Vector3 from, Vector3 to, float t);

/// Flies a high arc, and where it lands either bursts or, if its template names one, leaves a puddle.
class EnemyBulletGrenade final : public EnemyBulletBase {
public:
    enum class RotationMode : int { None, FollowTrajectory, SimpleRotation };
    ENGINE_NESTED_ENUM(RotationMode, None, FollowTrajectory, SimpleRotation)

    /// Ends with the landing, or cancelled when the grenade is taken out of the air.
    Task<> Play(Vector3 startPosition, Vector3 targetPosition, float flyDuration, float damage, float damageRadius,
                float pushForce);

private:
    Task<> Fly(float damage, float damageRadius, float pushForce);
    Vector3 GetPosition(float time) const;
    void UpdateRotation(float time);
    void Land(float damage, float damageRadius, float pushForce);

    std::vector<std::unique_ptr<FxActivateActionBase>> _actions;
    RotationMode _rotationMode = RotationMode::SimpleRotation;
    float _rotationOffset = 0.f;
    float _fullTurn = 1080.f;  // degrees over the whole flight
    Ref<ReusableFxTimed> _explosionFx;
    sound::SoundId _explosionSoundId = sound::SoundId::Grenade;
    Ref<EnemyPoisonPuddle> _poisonPuddle;
    float _poisonPuddleDuration = 5.f;
    float _poisonPuddleHitCooldown = 0.25f;

    Vector3 _startPosition{0.f};
    Vector3 _targetPosition{0.f};
    float _flyDuration = 0.f;
    ENGINE_FIELDS(EnemyBulletGrenade, EnemyBulletBase, _actions, _rotationMode, _rotationOffset, _fullTurn,
                  _explosionFx, _explosionSoundId, _poisonPuddle, _poisonPuddleDuration, _poisonPuddleHitCooldown)
};

}  // namespace core
