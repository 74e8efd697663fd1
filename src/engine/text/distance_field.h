#pragma once

#include <cstdint>
#include <vector>

namespace engine {

/// An 8-bit picture with one channel, top row first.
struct GrayBitmap {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Pixels;
};

/// Turns an antialiased shape into a signed distance field of half its width and height (both must be even). The
/// shape's edge becomes 0.5; the value reaches 0 at `spread` result pixels outside it and 1 as far inside.
GrayBitmap MakeDistanceField(const GrayBitmap& coverage, float spread);

}  // namespace engine
