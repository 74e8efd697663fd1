/*
 * Finds a sound's settings by id through an index of row numbers, which OnFieldsSet rebuilds from
 * the rows.
 */
#include "ui/sound/sound_config.h"

#include "engine/core/register.h"

namespace sound {

ENGINE_REGISTER(SoundConfig)

const SoundSettings* SoundConfig::GetSoundSetting(SoundId id) const {
    const auto found = _soundsDict.find(id);
    return found == _soundsDict.end() ? nullptr : &_sounds[found->second];
}

void SoundConfig::OnFieldsSet() {
    _soundsDict.clear();
    for (std::size_t row = 0; row < _sounds.size(); ++row) {
        const SoundId id = _sounds[row].Id();
        // `emplace` leaves the first entry alone and returns false for a repeat.
        if (!_soundsDict.emplace(id, row).second) throw engine::DataError(engine::EnumName(id) + " is listed twice");
    }
}

}  // namespace sound
