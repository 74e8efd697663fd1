#include "engine/audio/sound_clip.h"

#include <fmt/format.h>

#include "engine/assets/assets.h"
#include "engine/audio/audio_device.h"
#include "engine/core/build_info.h"

namespace engine {

std::shared_ptr<SoundClip> SoundClip::LoadFromKey(std::string_view key) {
    // The baked folder may still hold the clip of a recipe that has since been deleted.
    if (!Assets::FindFile(key, ".json")) throw DataError(fmt::format("There is no sound \"{}\"", key));
    auto clip = std::make_shared<SoundClip>(WaveFile(fmt::format("{}/{}.wav", build_info::BakedFolder, key)));
    if (AudioDevice* device = AudioDevice::Current()) device->Prepare(clip->Wave());
    return clip;
}

}  // namespace engine
