#pragma once

#include <algorithm>
#include <cstdint>

#include "engine/core/math.h"

namespace engine {

/// A fraction from 0 to 1 as the byte that a vertex stores.
inline std::uint8_t ToByte(float fraction) {
    return fraction > 0.f ? static_cast<std::uint8_t>(std::min(fraction, 1.f) * 255.f + 0.5f) : std::uint8_t{0};
}

/// The product of two such fractions.
constexpr std::uint8_t Scaled(std::uint8_t a, std::uint8_t b) {
    return static_cast<std::uint8_t>((a * b + 127) / 255);
}

/// A colour in four bytes, with straight (not premultiplied) alpha.
struct PackedColor {
    std::uint8_t R = 0, G = 0, B = 0, A = 0;

    PackedColor operator*(PackedColor o) const {
        return {Scaled(R, o.R), Scaled(G, o.G), Scaled(B, o.B), Scaled(A, o.A)};
    }
    friend bool operator==(PackedColor, PackedColor) = default;
};

inline constexpr PackedColor PackedWhite{255, 255, 255, 255};

inline PackedColor Pack(const Color& color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

/// One corner of batched geometry. Whatever often differs between neighbours (flash, grey, glow, outline) travels
/// here and not in uniforms, so that it does not split a batch.
struct Vertex {
    Vector3 Position{};  // world space; screen pixels in the overlay pass
    Vector2 Uv{};
    PackedColor Tint = PackedWhite;
    PackedColor Fill{};            // pictures: a colour, and in alpha how far it replaces them; text: the outline
    std::uint8_t Gray = 0;         // 255 takes all colour out
    std::uint8_t Glow = 0;         // 255 adds to what is behind instead of covering it
    std::uint8_t FaceEdge = 128;   // text: the field value at which the glyph's face begins; lower is bolder
    std::uint8_t OuterEdge = 128;  // text: the field value at which the outline begins; FaceEdge for none
    Vector2 Local{};               // 0 to 1 across the whole picture or along the line, for procedural shaders
};

}  // namespace engine
