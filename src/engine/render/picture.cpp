/*
 * Decodes PNG and JPEG files into pixels and encodes pixels as PNG. In memory the bottom row comes
 * first, so both directions pass through FlipRows.
 */
#include "engine/render/picture.h"

#include <fmt/format.h>
#include <stb_image.h>
#include <stb_image_write.h>

#include <cstring>
#include <memory>
#include <stdexcept>

#include "engine/platform/files.h"

namespace engine {
namespace {

constexpr int LargestSide = 4096;
// 64 MiB, which fits the int that the decoder takes as a size.
constexpr std::size_t LargestFile = 64 << 20;

bool IsPngOrJpeg(std::string_view bytes) {
    // The decoder knows more formats than these two; the check on the first bytes keeps the others
    // out.
    return bytes.starts_with("\x89PNG") || bytes.starts_with("\xff\xd8\xff");
}

/// Files keep their top row first.
void FlipRows(std::vector<PackedColor>& pixels, int width) {
    // Swaps rows from both ends inwards. With three rows it swaps the outer two and stops at the
    // middle one.
    for (auto top = pixels.begin(), bottom = pixels.end(); bottom - top > width; top += width) {
        bottom -= width;
        std::swap_ranges(top, top + width, bottom);
    }
}

}  // namespace

Picture::Picture(int width, int height, PackedColor color)
    : _width(width), _height(height), _pixels(static_cast<std::size_t>(width) * height, color) {}

std::optional<Picture> Picture::Decode(std::string_view bytes) {
    if (!IsPngOrJpeg(bytes) || bytes.size() > LargestFile) return std::nullopt;
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int size = static_cast<int>(bytes.size());
    int width = 0, height = 0, channels = 0;
    // Reads only the header, so an oversized picture is refused before memory is taken for its
    // pixels.
    if (!stbi_info_from_memory(data, size, &width, &height, &channels) || std::max(width, height) > LargestSide) {
        return std::nullopt;
    }
    // The 4 asks for four channels whatever the file holds, so the copy below can treat each pixel
    // as a PackedColor.
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> pixels(
        stbi_load_from_memory(data, size, &width, &height, &channels, 4), stbi_image_free);
    if (!pixels) return std::nullopt;

    Picture picture(width, height);
    std::memcpy(picture.Data(), pixels.get(), picture._pixels.size() * sizeof(PackedColor));
    FlipRows(picture._pixels, width);
    return picture;
}

void Picture::SavePng(const std::filesystem::path& file) const {
    std::vector<PackedColor> rows = _pixels;
    FlipRows(rows, _width);
    std::string encoded;
    const auto write = [](void* to, void* bytes, int size) {
        static_cast<std::string*>(to)->append(static_cast<const char*>(bytes), size);
    };
    if (!stbi_write_png_to_func(write, &encoded, _width, _height, 4, rows.data(), 0)) {
        throw std::runtime_error(fmt::format("cannot encode {}", file.string()));
    }
    // Reached only once encoding has succeeded, so a failure there leaves an existing file as it
    // was.
    WriteFileAtomically(file, encoded);
}

PackedColor Picture::At(int x, int y) const {
    // Row 0 is the bottom one. Without the check an x past the edge would read from a neighbouring
    // row.
    if (x < 0 || y < 0 || x >= _width || y >= _height) {
        throw std::out_of_range(fmt::format("({}, {}) is outside a {}x{} picture", x, y, _width, _height));
    }
    return _pixels[static_cast<std::size_t>(y) * _width + x];
}

}  // namespace engine
