/*
 * Fires a volley whenever the cooldown allows, with one independent task for each target point. A
 * task waits for its turn, shows the falling shell, waits out the fall and then deals area damage.
 */
#include "skills/hero/artillery_skill.h"

#include "battle/core.h"
#include "characters/base/fx/reusable_fx_base.h"
#include "engine/core/register.h"
#include "skills/framework/bullet_damage_config.h"
#include "skills/framework/skill_helper.h"
#include "ui/sound/sound_manager.h"

namespace core {

ENGINE_REGISTER(ArtillerySkill)

void ArtillerySkill::MyFixedUpdate() {
    constexpr float ScreenMargin = 1.f;
    if (!_shotCooldown.TryAction()) return;
    float delay = 0.f;
    for (const Vector2& point : SkillHelper::GetRandomDistributedPointsOnScreen(_shotsCount, ScreenMargin)) {
        Shoot(point, delay).Forget();
        // Starts are spread evenly: 4 shots over 2 seconds begin at 0, 0.5, 1 and 1.5.
        delay += _volleyDuration / static_cast<float>(_shotsCount);
    }
}

Task<> ArtillerySkill::Shoot(Vector2 target, float delay) {
    // The point is fixed before the waits, so a shell does not follow enemies that move away.
    const Vector3 point = engine::ToVector3(target);
    co_await engine::Delay(delay, Core::Cts());
    SkillHelper::ShowFx(point, _bullet);
    sound::SoundManager::Instance().Play(sound::SoundId::ArtilleryFly);

    co_await engine::Delay(_bulletDuration, Core::Cts());
    SkillHelper::ShowVerticalExplosionFx(point, _damageConfig->AreaDamageRadius());
    sound::SoundManager::Instance().Play(sound::SoundId::ArtilleryHit);
    SkillHelper::DoAreaDamageCalculated(point, *_damageConfig, IsUniqueSkill());
}

}  // namespace core
