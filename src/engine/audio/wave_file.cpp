/*
 * Reads baked clips from disk without holding on to their samples. The constructor checks the
 * header and keeps the format, and `ReadSamples` opens the file anew for each range.
 */
#include "engine/audio/wave_file.h"

#include <cstdint>
#include <fstream>

#include "engine/core/errors.h"

namespace engine {
namespace {

constexpr size_t HeaderBytes = 44;
constexpr int BytesPerSample = 2;

uint32_t LittleEndian(std::string_view bytes) {
    uint32_t value = 0;
    // The lowest byte comes first: 0x44 0xAC gives 68 + 172 * 256 = 44100. The cast to `uint8_t`
    // keeps bytes above 127 from being sign-extended where `char` is signed.
    for (size_t i = 0; i < bytes.size(); ++i) value |= uint32_t{static_cast<uint8_t>(bytes[i])} << (8 * i);
    return value;
}

std::string ReadRange(const std::filesystem::path& path, size_t offset, size_t count) {
    std::string bytes(count, '\0');
    std::ifstream file(path, std::ios::binary);
    // A read that ends before `count` bytes also fails the stream, so a short file throws here.
    if (!file.seekg(static_cast<std::streamoff>(offset)).read(bytes.data(), static_cast<std::streamsize>(count))) {
        throw DataError("Cannot read the baked clip " + path.string());
    }
    return bytes;
}

}  // namespace

WaveFile::WaveFile(std::filesystem::path path) : _path(std::move(path)) {
    const std::string header = ReadRange(_path, 0, HeaderBytes);
    _channels = static_cast<int>(LittleEndian(header.substr(22, 2)));
    _sampleRate = static_cast<int>(LittleEndian(header.substr(24, 4)));
    _sampleBytes = LittleEndian(header.substr(40, 4));
    const bool sound = header.starts_with("RIFF") && header.substr(36, 4) == "data" &&
                       LittleEndian(header.substr(34, 2)) == BytesPerSample * 8 && (_channels == 1 || _channels == 2) &&
                       _sampleRate > 0 && std::filesystem::file_size(_path) == HeaderBytes + _sampleBytes;
    if (!sound) throw DataError(_path.string() + " is no whole 16-bit clip");
}

float WaveFile::Seconds() const {
    // For example, 176400 bytes of stereo at 44100 Hz are 176400 / 4 / 44100 = 1 second.
    return static_cast<float>(_sampleBytes) / static_cast<float>(BytesPerSample * _channels) /
           static_cast<float>(_sampleRate);
}

std::string WaveFile::ReadSamples(size_t offset, size_t count) const {
    // `offset` must not exceed `_sampleBytes`, as the unsigned difference would wrap around.
    return ReadRange(_path, HeaderBytes + offset, std::min(count, _sampleBytes - offset));
}

}  // namespace engine
