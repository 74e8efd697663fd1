#pragma once

#include <array>
#include <cstddef>

#include "engine/audio/wave_file.h"

namespace engine {

/// Plays a long clip on one of the mixer's sources piece by piece, so that music neither takes a moment to load nor
/// stays in memory.
class ClipStream final {
public:
    /// How much sound is always at hand, provided that `Feed` is called in between.
    static constexpr float SecondsAhead = 0.5f;

    /// Starts to play; the source must be stopped and have no buffer.
    ClipStream(WaveFile clip, unsigned source, bool loops);
    ClipStream(const ClipStream&) = delete;
    ClipStream& operator=(const ClipStream&) = delete;
    ~ClipStream();

    /// Replaces the pieces that have been heard, and plays on if they had run out.
    void Feed(bool loops);
    bool HasMore(bool loops) const { return loops || _position < _clip.SampleBytes(); }

    /// Hands 16-bit samples of that clip to one of the mixer's buffers.
    static void Fill(unsigned buffer, const WaveFile& clip, const std::string& samples);

private:
    void Enqueue(unsigned buffer, bool loops);

    WaveFile _clip;
    unsigned _source;
    std::array<unsigned, 6> _buffers{};
    std::size_t _position = 0;  // in bytes
};

}  // namespace engine
