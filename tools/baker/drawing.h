#pragma once

#include <array>
#include <cstdint>
#include <string>

#include <vector>

namespace baker {

/// One SVG file turned into texels, with the sprite settings of its root element. Measures are in SVG pixels, y down.
struct Drawing {
    /// Throws std::runtime_error for anything that is not a usable sprite.
    static Drawing Render(std::string key, const std::string& svg);

    std::string Key;
    float Width = 0.f, Height = 0.f;
    float PixelsPerUnit = 100.f;
    std::array<float, 2> Pivot{};
    std::array<float, 4> Slice{};  // left, top, right, bottom
    int Columns = 0, Rows = 0;
    std::vector<std::uint32_t> Texels;  // premultiplied ARGB, top row first
};

}  // namespace baker
