#pragma once

#include <filesystem>
#include <string>

namespace engine {

/// A baked clip on disk: 16-bit PCM behind the plain 44-byte header that the baker writes.
class WaveFile final {
public:
    /// Reads only the header. Throws DataError when the file is missing, cut short or of another form.
    explicit WaveFile(std::filesystem::path path);

    const std::filesystem::path& Path() const { return _path; }
    int Channels() const { return _channels; }
    int SampleRate() const { return _sampleRate; }
    float Seconds() const;
    size_t SampleBytes() const { return _sampleBytes; }
    /// At most `count` bytes of them.
    std::string ReadSamples(size_t offset = 0, size_t count = std::string::npos) const;

private:
    std::filesystem::path _path;
    int _channels = 0;
    int _sampleRate = 0;
    size_t _sampleBytes = 0;
};

}  // namespace engine
