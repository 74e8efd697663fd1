/*
 * Does the arithmetic for colour parsing, box tests, stepping, and vector and quaternion geometry,
 * without shared state. The vector overloads go through the templates Direction and Approach, and
 * turns between angles build on DeltaAngle, which wraps through Repeat. Angles come in and go out
 * in degrees; radians stay inside a function.
 */
#include "engine/core/math.h"

#include <charconv>

namespace engine {
namespace {

constexpr float ShortestDirection = 1e-5f;

template <class Integer>
Integer Saturate(double value) {
    using Limits = std::numeric_limits<Integer>;
    if (std::isnan(value)) return 0;
    // The limits are tested before the cast, which is undefined for values out of range. The
    // largest 64-bit integer rounds up to 2^63 as a double, so equality must be caught too.
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    if (value <= static_cast<double>(Limits::min())) return Limits::min();
    return static_cast<Integer>(value);
}

template <class Vector>
Vector Direction(Vector v) {
    const float length = Length(v);
    return length > ShortestDirection ? v / length : Vector(0.f);
}

template <class Vector>
Vector Approach(Vector from, Vector to, float maxStep) {
    const float distance = Length(to - from);
    // The zero test avoids 0 / 0 when the points coincide and maxStep is negative.
    return distance == 0.f || distance <= maxStep ? to : from + (to - from) / distance * maxStep;
}

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // from_chars stops at the first character that is no hex digit, so stopping short of the end
    // rejects the text.
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
    // Six digits get an opaque alpha: "#ff8000" becomes 0xff8000ff.
    if (text.size() == 7) bits = bits << 8 | 0xff;
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255.f; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

bool Bounds::Intersects(const Bounds& other) const {
    return glm::all(glm::lessThanEqual(Min(), other.Max())) && glm::all(glm::lessThanEqual(other.Min(), Max()));
}

void Bounds::Encapsulate(const Bounds& other) {
    *this = FromCorners(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
}

bool Approximately(float a, float b) {
    const float tolerance = 1e-6f * std::max(std::abs(a), std::abs(b));
    // The lower limit lets two zeros pass: their relative tolerance is 0 and the comparison is
    // strict.
    return std::abs(b - a) < std::max(tolerance, std::numeric_limits<float>::denorm_min() * 8);
}

float Repeat(float value, float length) {
    // floor carries negative values upward: Repeat(-30, 360) gives -30 + 360 = 330. The clamp
    // catches rounding at the ends.
    return length == 0.f ? 0.f : Clamp(value - std::floor(value / length) * length, 0.f, length);
}

float PingPong(float value, float length) {
    return length - std::abs(Repeat(value, length * 2) - length);
}

float DeltaAngle(float from, float to) {
    const float turn = Repeat(to - from, 360.f);
    // From 350 to 10, -340 wraps to 20; from 10 to 350, 340 becomes -20.
    return turn > 180.f ? turn - 360.f : turn;
}

float LerpAngle(float from, float to, float t) {
    return from + DeltaAngle(from, to) * Clamp01(t);
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + Sign(to - from) * maxStep;
}

float MoveTowardsAngle(float from, float to, float maxStep) {
    const float turn = DeltaAngle(from, to);
    // Aiming at from + turn takes the short way, and the result is not wrapped: 350 towards 10 by
    // 15 gives 365.
    return std::abs(turn) < maxStep ? to : MoveTowards(from, from + turn, maxStep);
}

int TruncateToInt(double value) {
    return Saturate<int>(value);
}
std::int64_t TruncateToLong(double value) {
    return Saturate<std::int64_t>(value);
}

Vector2 Normalized(Vector2 v) {
    return Direction(v);
}
Vector3 Normalized(Vector3 v) {
    return Direction(v);
}
Vector2 ClampLength(Vector2 v, float maxLength) {
    return Approach(Vector2(0.f), v, maxLength);
}
Vector2 MoveTowards(Vector2 from, Vector2 to, float maxStep) {
    return Approach(from, to, maxStep);
}
Vector3 MoveTowards(Vector3 from, Vector3 to, float maxStep) {
    return Approach(from, to, maxStep);
}

Vector2 Rotated(Vector2 v, float degrees) {
    const float sine = std::sin(degrees * DegreesToRadians);
    const float cosine = std::cos(degrees * DegreesToRadians);
    return {v.x * cosine - v.y * sine, v.x * sine + v.y * cosine};
}

float AngleBetween(Vector2 a, Vector2 b) {
    return std::abs(SignedAngle(a, b));
}

float SignedAngle(Vector2 from, Vector2 to) {
    if (SquaredLength(from) == 0.f || SquaredLength(to) == 0.f) return 0.f;
    const float angle = std::atan2(from.x * to.y - from.y * to.x, glm::dot(from, to));
    // For opposite vectors atan2 can give -Pi when the cross product is -0; both signs then read
    // 180.
    return angle <= -Pi ? 180.f : angle * RadiansToDegrees;
}

Quaternion FromEuler(Vector3 degrees) {
    const Vector3 radians = degrees * DegreesToRadians;
    return glm::angleAxis(radians.y, Vector3(0, 1, 0)) * glm::angleAxis(radians.x, Vector3(1, 0, 0)) *
           AroundZ(degrees.z);
}

Vector3 ToEuler(Quaternion rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // Rounding can push the entry past 1, where asin gives NaN.
    Vector3 radians{std::asin(Clamp(-m[2][1], -1.f, 1.f)), 0.f, 0.f};
    if (std::abs(m[2][1]) < 0.999999f) {
        radians.y = std::atan2(m[2][0], m[2][2]);
        radians.z = std::atan2(m[0][1], m[1][1]);
    } else {  // Looking straight up or down, y and z turn about the same axis.
        radians.y = std::atan2(-m[0][2], m[0][0]);
    }
    const auto wrap = [](float angle) {
        // A tiny negative angle can round to exactly 360 after the addition; the outer fmod turns
        // that into 0.
        return std::fmod(angle * RadiansToDegrees + (angle < 0.f ? 360.f : 0.f), 360.f);
    };
    return {wrap(radians.x), wrap(radians.y), wrap(radians.z)};
}

Quaternion AroundZ(float degrees) {
    const float half = degrees * DegreesToRadians / 2;
    return {std::cos(half), 0.f, 0.f, std::sin(half)};
}

Quaternion Facing(Vector3 forward, Vector3 up) {
    const Vector3 z = Normalized(forward);
    if (z == Vector3(0.f)) return {};
    Vector3 x = Normalized(glm::cross(up, z));
    // The cross product vanishes when up is parallel to forward. For z = (0, 1, 0) the substitute
    // (0, 0, -1) gives x = (1, 0, 0).
    if (x == Vector3(0.f))
        x = Normalized(glm::cross(std::abs(z.z) < 0.9f ? Vector3(0, 0, -z.y - z.x) : Vector3(0, 1, 0), z));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

}  // namespace engine
