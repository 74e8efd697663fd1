#pragma once

#include <memory>
#include <string_view>

#include "engine/audio/wave_file.h"

namespace engine {

/// A sound asset: what the build baked from the recipe of the same key.
class SoundClip final {
public:
    explicit SoundClip(WaveFile wave) : _wave(std::move(wave)) {}
    static std::shared_ptr<SoundClip> LoadFromKey(std::string_view key);

    float Seconds() const { return _wave.Seconds(); }
    const WaveFile& Wave() const { return _wave; }

private:
    WaveFile _wave;
};

}  // namespace engine
