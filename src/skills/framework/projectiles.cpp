/*
 * Carries pooled projectiles through their flight and gives them back. Each function places an
 * instance, awaits a flight of SkillHelper, and only then does what belongs to the landing, so a
 * cancelled flight skips everything after its await.
 */
#include "skills/framework/projectiles.h"

#include "characters/base/character_controller_base.h"
#include "characters/base/fx/moving_to_target.h"
#include "frame/services/log.h"
#include "skills/framework/skill_helper.h"
#include "ui/sound/sound_manager.h"

namespace core {

Task<> ThrowProjectile(TaskScope, Ref<pooling::ReusableObject> original, ThrowMotionBulletConfig motion, Vector3 from,
                       Vector3 to) {
    const auto projectile = TakeProjectile(original, from);
    co_await SkillHelper::ThrowByArc(projectile->Node(), from, to, motion.RotationSpeed(), motion.Velocity(),
                                     motion.ArcHeight());
    projectile->ReturnToCache();
}

Task<Vector3> FlyMissile(TaskScope, Ref<pooling::ReusableObject> missile, Ref<CharacterControllerBase> target,
                         MissileFlight flight) {
    // The target must exist at this point, as its position is read before the flight begins.
    const auto marker = TakeProjectile(flight.Marker, target->Position());
    marker->SetTarget(target);
    co_await SkillHelper::PlayHomingBullet(missile->Node(), target, flight.MoveSpeed, flight.RotateSpeed,
                                           flight.MaxDuration);

    // Read before the missile goes back to its pool, where its node may be reused.
    const Vector3 position = missile->Node().Position();
    const auto showBlast = flight.HasSuperExplosion ? SkillHelper::ShowSuperExplosionFx : SkillHelper::ShowExplosionFx;
    showBlast(position, flight.BlastRadius);
    sound::SoundManager::Instance().PlayFXForced(sound::SoundId::HomingMissile);
    missile->ReturnToCache();
    // The marker is checked again because it may have been destroyed during the flight.
    if (marker) {
        marker->ReturnToCache();
    } else {
        utils::Log::Error("Target market destroyed?");
    }
    co_return position;
}

}  // namespace core
