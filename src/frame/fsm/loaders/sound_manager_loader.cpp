/*
 * Waits for the sound manager's initialization before calling `InitSounds` on the same instance.
 */
#include "frame/fsm/loaders/sound_manager_loader.h"

#include "ui/sound/sound_manager.h"

namespace fsm {

Task<> SoundManagerLoader::LoadInternal() {
    co_await sound::SoundManager::Instance().Initialize();
    sound::SoundManager::Instance().InitSounds();
}

}  // namespace fsm
