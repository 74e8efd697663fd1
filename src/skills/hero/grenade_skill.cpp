/*
 * Turns each ready shot into a volley. The aim points are worked out once, and each gets its own
 * detached task, which waits its turn, throws, and deals the blast at the landing point. The tasks
 * work from a copied record, not from the fields of the skill.
 */
#include "skills/hero/grenade_skill.h"

#include "characters/base/character_controller_base.h"
#include "engine/core/register.h"
#include "skills/framework/bullet_damage_config.h"
#include "skills/framework/projectiles.h"
#include "skills/framework/skill_helper.h"
#include "ui/sound/sound_manager.h"

namespace core {

ENGINE_REGISTER(GrenadeSkill)

void GrenadeSkill::MyFixedUpdate() {
    if (!_shotCooldown.TryAction()) return;
    const Grenade grenade{Owner(), _bulletTemplate, _motionConfig, _damageConfig, IsUniqueSkill()};
    float delay = 0.f;
    for (const Vector3& point : GetTargetPoints(_projectilesCount, _shootRadius)) {
        ThrowGrenade(Scope(), grenade, point, delay).Forget();
        // With a _bulletDelay of 0.2, three grenades wait 0, 0.2 and 0.4.
        delay += _bulletDelay;
    }
}

std::span<const Vector3> GrenadeSkill::GetTargetPoints(int count, float radius) {
    SkillHelper::GetCarouselAimPoints(_aimPoints, Node().Position(), count, radius);
    return _aimPoints;
}

Task<> GrenadeSkill::ThrowGrenade(TaskScope scope, Grenade grenade, Vector3 targetPoint, float delay) {
    co_await engine::Delay(delay, Core::Cts());
    sound::SoundManager::Instance().Play(sound::SoundId::GrenadeThrow);
    // The position is read after the delay, so a late grenade starts from where the thrower is by
    // then.
    co_await ThrowProjectile(scope, grenade.View, grenade.Motion, grenade.Thrower->Position(), targetPoint);
    SkillHelper::ShowExplosionFx(targetPoint, grenade.Blast->AreaDamageRadius());
    sound::SoundManager::Instance().Play(sound::SoundId::Grenade);
    SkillHelper::DoAreaDamageCalculated(targetPoint, *grenade.Blast, grenade.IsUniqueSkill);
}

}  // namespace core
