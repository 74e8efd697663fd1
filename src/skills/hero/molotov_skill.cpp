/*
 * Throws a whole volley in one step when the timer allows. Each bottle has its own detached task,
 * which lights a fire once the throw is over.
 */
#include "skills/hero/molotov_skill.h"

#include "engine/core/register.h"
#include "skills/framework/projectiles.h"
#include "skills/framework/skill_helper.h"
#include "ui/sound/sound_manager.h"

namespace core {

ENGINE_REGISTER(MolotovSkill)

void MolotovSkill::Initialize() {
    _shotCooldown.Initialize();
    _ground.Initialize();
}

void MolotovSkill::Dispose() {
    _shotCooldown.Dispose();
    _ground.Dispose();
}

void MolotovSkill::MyFixedUpdate() {
    if (!_shotCooldown.TryAction()) return;
    SkillHelper::GetCarouselAimPoints(_aimPoints, Node().Position(), _projectilesCount, _shootRadius);
    for (const Vector3& point : _aimPoints) ThrowBullet(point).Forget();
    // Runs when the bottles have been thrown, without waiting for them to land.
    OnShoot();
}

Task<> MolotovSkill::ThrowBullet(Vector3 targetPoint) {
    sound::SoundManager::Instance().Play(sound::SoundId::MolotovThrow);
    co_await ThrowProjectile(Scope(), _bulletTemplate, _motionConfig, Node().Position(), targetPoint);
    sound::SoundManager::Instance().Play(sound::SoundId::MolotovImpact);
    // Ignite reads the stats on landing, so a change during the flight still counts.
    _ground.Ignite(targetPoint, IsUniqueSkill());
}

}  // namespace core
