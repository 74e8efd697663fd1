#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>
#include <numbers>
#include <optional>
#include <string_view>

// Space is left-handed: x right, y up, z away from the viewer. Angles are in degrees unless a name says otherwise.
namespace engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Vector2Int = glm::ivec2;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

inline constexpr float Pi = std::numbers::pi_v<float>;
inline constexpr float DegreesToRadians = Pi / 180.f;
inline constexpr float RadiansToDegrees = 180.f / Pi;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();

struct Color {
    float r = 1.f, g = 1.f, b = 1.f, a = 1.f;

    static const Color White, Black, Clear;
    /// Reads "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> Parse(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    bool operator==(const Color&) const = default;
};
inline constexpr Color Color::White{1, 1, 1, 1};
inline constexpr Color Color::Black{0, 0, 0, 1};
inline constexpr Color Color::Clear{0, 0, 0, 0};

/// An upright rectangle, given by its lower left corner and its size.
struct Rect {
    float x = 0.f, y = 0.f, width = 0.f, height = 0.f;

    static Rect FromCorners(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
    static Rect FromCenter(Vector2 center, Vector2 size) {
        return FromCorners(center - size / 2.f, center + size / 2.f);
    }

    Vector2 Min() const { return {x, y}; }
    Vector2 Max() const { return {x + width, y + height}; }
    Vector2 Size() const { return {width, height}; }
    Vector2 Center() const { return {x + width / 2, y + height / 2}; }
    /// The lower and left edges are inside, the upper and right ones outside.
    bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    bool Overlaps(const Rect& o) const {
        return o.x + o.width > x && o.x < x + width && o.y + o.height > y && o.y < y + height;
    }
    bool operator==(const Rect&) const = default;
};

/// An axis-aligned box, edges included.
struct Bounds {
    Vector3 Center;
    Vector3 Extents;

    static Bounds FromCorners(Vector3 min, Vector3 max) { return {(min + max) / 2.f, (max - min) / 2.f}; }

    Vector3 Min() const { return Center - Extents; }
    Vector3 Max() const { return Center + Extents; }
    Vector3 Size() const { return Extents * 2.f; }
    Vector3 ClosestPoint(Vector3 point) const { return glm::clamp(point, Min(), Max()); }
    bool Contains(Vector3 point) const { return ClosestPoint(point) == point; }
    bool Intersects(const Bounds& other) const;
    void Encapsulate(Vector3 point) { *this = FromCorners(glm::min(Min(), point), glm::max(Max(), point)); }
    void Encapsulate(const Bounds& other);
    bool operator==(const Bounds&) const = default;
};

struct Ray {
    Vector3 Origin;
    Vector3 Direction{0, 0, 1};

    Vector3 PointAt(float distance) const { return Origin + Direction * distance; }
};

constexpr float Clamp01(float value) {
    return value < 0.f ? 0.f : value > 1.f ? 1.f : value;
}
/// Unlike std::clamp this is defined for min > max: the lower bound is tested first.
template <class T>
constexpr T Clamp(T value, T min, T max) {
    return value < min ? min : value > max ? max : value;
}
template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0.f : Clamp01((value - from) / (to - from));
}
/// Zero counts as positive.
constexpr float Sign(float value) {
    return value >= 0.f ? 1.f : -1.f;
}
bool Approximately(float a, float b);
/// Wraps into [0, length].
float Repeat(float value, float length);
float PingPong(float value, float length);
/// The shortest turn from one angle to the other, in (-180, 180].
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float t);
float MoveTowards(float from, float to, float maxStep);
float MoveTowardsAngle(float from, float to, float maxStep);

/// Cuts the fraction off. Like the three below it saturates, and gives 0 for NaN.
int TruncateToInt(double value);
/// Halves go to the even neighbour.
inline int RoundToInt(double value) {
    return TruncateToInt(std::nearbyint(value));
}
inline int FloorToInt(double value) {
    return TruncateToInt(std::floor(value));
}
inline int CeilToInt(double value) {
    return TruncateToInt(std::ceil(value));
}
std::int64_t TruncateToLong(double value);

inline Vector2 ToVector2(Vector3 v) {
    return {v.x, v.y};
}
inline Vector3 ToVector3(Vector2 v, float z = 0.f) {
    return {v.x, v.y, z};
}
inline float SquaredLength(Vector2 v) {
    return v.x * v.x + v.y * v.y;
}
inline float SquaredLength(Vector3 v) {
    return v.x * v.x + v.y * v.y + v.z * v.z;
}
inline float Length(Vector2 v) {
    return std::sqrt(SquaredLength(v));
}
inline float Length(Vector3 v) {
    return std::sqrt(SquaredLength(v));
}
/// A vector too short to have a direction gives zero.
Vector2 Normalized(Vector2 v);
Vector3 Normalized(Vector3 v);
Vector2 ClampLength(Vector2 v, float maxLength);
Vector2 MoveTowards(Vector2 from, Vector2 to, float maxStep);
Vector3 MoveTowards(Vector3 from, Vector3 to, float maxStep);
/// Counter-clockwise.
Vector2 Rotated(Vector2 v, float degrees);
/// The angle of a direction, counter-clockwise from +x.
inline float AngleOf(Vector2 v) {
    return std::atan2(v.y, v.x) * RadiansToDegrees;
}
/// Unsigned, and 0 when either vector is zero.
float AngleBetween(Vector2 a, Vector2 b);
float SignedAngle(Vector2 from, Vector2 to);

/// Turns about z, then x, then y.
Quaternion FromEuler(Vector3 degrees);
/// Each angle is in [0, 360).
Vector3 ToEuler(Quaternion rotation);
Quaternion AroundZ(float degrees);
/// The rotation that takes +z to `forward` and +y as near to `up` as it can.
Quaternion Facing(Vector3 forward, Vector3 up = {0, 1, 0});

}  // namespace engine
