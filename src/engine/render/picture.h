#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/render/vertex.h"

namespace engine {

/// Pixels in main memory, with straight alpha. Like the screen, a picture has its origin at the bottom left.
class Picture final {
public:
    Picture() = default;
    Picture(int width, int height, PackedColor color = {});

    /// Reads a PNG or JPEG file's bytes. Gives nothing for any other, damaged or absurdly large picture.
    static std::optional<Picture> Decode(std::string_view bytes);
    /// Throws when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;

    int Width() const { return _width; }
    int Height() const { return _height; }
    /// Throws outside the picture.
    PackedColor At(int x, int y) const;
    const std::vector<PackedColor>& Pixels() const { return _pixels; }
    PackedColor* Data() { return _pixels.data(); }

private:
    int _width = 0;
    int _height = 0;
    std::vector<PackedColor> _pixels;
};

}  // namespace engine
