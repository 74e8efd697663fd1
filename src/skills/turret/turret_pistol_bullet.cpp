/*
 * Strikes and pushes the enemy it hits, with damage that may depend on how much of its lifetime
 * has passed. On a hit or on disposal, whichever comes first, it gives the booked damage back to
 * the skill that fired it.
 */
#include "skills/turret/turret_pistol_bullet.h"

#include "characters/base/character_controller_base.h"
#include "characters/base/fx/reusable_fx_base.h"
#include "engine/core/register.h"
#include "skills/framework/bullet_damage_config.h"
#include "skills/turret/turret_pistol_skill.h"

namespace core {

ENGINE_REGISTER(TurretPistolBullet)

void TurretPistolBullet::Initialize(Ref<TurretPistolSkill> skill, const CharacterControllerBase& target, Blow blow) {
    _skill = skill;
    _blow = blow;
    _enemyId = target.UniqueId();
    // The estimate takes the damage at the start of the flight and is stored, so that the same
    // figure is booked and given back whatever the hit really costs.
    _estimatedDamage = CharactersHelper::CalculateReceivedDamage(GetDamage(0.f), target.Defence(), false);
}

float TurretPistolBullet::GetDamage(float lifetimePercent) const {
    const BulletDamageConfig& config = DamageConfig();
    return _blow.Damage *
           (config.IsDamageByLifetimeActive() ? config.DamageByLifetime().Evaluate(lifetimePercent) : 1.f);
}

void TurretPistolBullet::OnHit(CharacterControllerBase& enemy) {
    if (_hitFx) SkillHelper::ShowFx(Node().Position(), _hitFx)->Node().SetRotation(Node().Rotation());
    Blow blow = _blow;
    blow.Damage = GetDamage(GetLifetimePercent());
    Strike(enemy, blow);
    Push(enemy, engine::Normalized(Velocity()) * DamageConfig().PushForce());
    // Released after the strike, so the target stays booked until the blow has landed. The id is
    // the target's, even if another enemy was hit.
    ReleaseEstimation();
}

void TurretPistolBullet::Dispose() {
    BulletStraight::Dispose();
    ReleaseEstimation();
}

void TurretPistolBullet::ReleaseEstimation() {
    // Emptying the reference first makes a second call, such as disposal after a hit, do nothing.
    if (const auto skill = std::exchange(_skill, nullptr)) skill->RemoveEstimation(_enemyId, _estimatedDamage);
}

}  // namespace core
