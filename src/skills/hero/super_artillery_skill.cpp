/*
 * Wraps the base artillery shot, with a sound before it and burning ground and a second sound
 * after it.
 */
#include "skills/hero/super_artillery_skill.h"

#include "engine/core/register.h"
#include "ui/sound/sound_manager.h"

namespace core {

ENGINE_REGISTER(SuperArtillerySkill)

void SuperArtillerySkill::Initialize() {
    ArtillerySkill::Initialize();
    _ground.Initialize();
}

void SuperArtillerySkill::Dispose() {
    ArtillerySkill::Dispose();
    _ground.Dispose();
}

Task<> SuperArtillerySkill::Shoot(Vector2 target, float delay) {
    sound::SoundManager::Instance().Play(sound::SoundId::SuperArtillery);
    // The fire must wait for the base shot to finish, or the ground would burn before that.
    co_await ArtillerySkill::Shoot(target, delay);
    _ground.Ignite(engine::ToVector3(target), IsUniqueSkill());
    sound::SoundManager::Instance().Play(sound::SoundId::SuperArtilleryAfter);
}

}  // namespace core
