/*
 * Deals a bullet's hit: base damage times the Titan's multiplier for that enemy, then a push along
 * the flight. SetShooter has to be called first, as a hit without a Titan does nothing.
 */
#include "skills/titan/titan_pistol_bullet.h"

#include "characters/base/fx/reusable_fx_base.h"
#include "characters/titan/titan_controller.h"
#include "engine/core/register.h"
#include "skills/framework/blow.h"

namespace core {

ENGINE_REGISTER(TitanPistolBullet)

void TitanPistolBullet::OnHit(CharacterControllerBase& enemy) {
    if (!_titan) return;  // the level has stopped
    if (_hitFx) SkillHelper::ShowFx(Node().Position(), _hitFx)->Node().SetRotation(Node().Rotation());

    const BulletDamageConfig& config = DamageConfig();
    float damage = config.BaseDamage() * _titan->DamageMultiplierAgainst(enemy);
    // The curve multiplies the scaled damage: a value of 0.5 turns 40 into 20.
    if (config.IsDamageByLifetimeActive()) damage *= config.DamageByLifetime().Evaluate(GetLifetimePercent());
    Strike(enemy, {damage});
    if (config.PushForce() > 0.f) Push(enemy, engine::Normalized(Velocity()) * config.PushForce());
}

}  // namespace core
