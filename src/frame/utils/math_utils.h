#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <stdexcept>

#include "engine/core/math.h"
#include "frame/utils/math_extensions.h"

namespace utils {

enum class CompareOperatorType : int { Less, LessOrEqual, Greater, GreaterOrEqual, Equal, NotEqual };

/// Easing, nearest-point queries and comparisons chosen by data.
struct MathUtils final {
    /// 1 / sqrt(x) to within 0.07 %. It is finite at 0, so normalising a zero vector with it gives a zero vector.
    static float FastInvSqrt(float x) {
        const float y = std::bit_cast<float>(0x5F1FFFF9u - (std::bit_cast<std::uint32_t>(x) >> 1));
        return y * 0.70395225f * (2.3892446f - x * y * y);
    }

    /// 0 at `min`, 1 at `max`, eased at both ends.
    static float SmoothStep(float min, float max, float value) {
        const float t = MathExtensions::Clamp01((value - min) / (max - min));
        return t * t * (3 - 2 * t);
    }

    /// Both distances are squared.
    static float DistanceToBounds(engine::Vector2 point, engine::Vector2 min, engine::Vector2 max);
    static float DistanceToSegment(engine::Vector2 p, engine::Vector2 a, engine::Vector2 b);

    static engine::Vector2 GetNearestPointOnSegment(engine::Vector2 p, engine::Vector2 a, engine::Vector2 b);
    /// The direction of a ray has length 1.
    static engine::Vector2 GetNearestPointOnRay(engine::Vector2 p, engine::Vector2 origin, engine::Vector2 direction);
    /// How far along the ray its point nearest to `p` lies.
    static float GetNearestPointWeightOnRay(engine::Vector2 p, engine::Vector2 origin, engine::Vector2 direction);

    static float LerpUnclamped(float a, float b, float t) { return (b - a) * t + a; }
    static int Repeat(int value, int length) { return MathExtensions::Repeat(value, length); }
    /// Rounds down to a multiple.
    static int RoundToNearestIntMultipleValue(int srcVal, int multipleValue);

    /// Among equal extremes the first wins.
    template <class T, class... Rest>
    static T Max(const T& first, const Rest&... rest) {
        return std::max<T>({first, rest...});
    }
    template <class T, class... Rest>
    static T Min(const T& first, const Rest&... rest) {
        return std::min<T>({first, rest...});
    }

    template <class T>
    static bool CompareValuesByOperator(const T& value1, CompareOperatorType op, const T& value2) {
        switch (op) {
            case CompareOperatorType::Less:
                return value1 < value2;
            case CompareOperatorType::LessOrEqual:
                return value1 <= value2;
            case CompareOperatorType::Greater:
                return value1 > value2;
            case CompareOperatorType::GreaterOrEqual:
                return value1 >= value2;
            case CompareOperatorType::Equal:
                return value1 == value2;
            case CompareOperatorType::NotEqual:
                return value1 != value2;
        }
        throw std::invalid_argument("Invalid compare operator type");
    }

    /// Whether the value meets every (operator, bound) pair.
    template <class T, class Bounds>
    static bool IsValueInRange(const T& value, const Bounds& bounds) {
        return std::ranges::all_of(
            bounds, [&](const auto& bound) { return CompareValuesByOperator<T>(value, bound.first, bound.second); });
    }
};

struct VectorUtils final {
    /// Lays a vector on the ground plane: its y becomes x and its x becomes z.
    static engine::Vector3 ToV3(engine::Vector2 v) { return {v.y, 0.f, v.x}; }
};

}  // namespace utils
