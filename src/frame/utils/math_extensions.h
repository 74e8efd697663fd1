#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/core/math.h"

namespace utils {

/// Tests, rounding and wrapping of single numbers.
struct MathExtensions final {
    static bool IsInfinity(float value) { return std::isinf(value); }
    static bool IsNegInfinity(float value) { return std::isinf(value) && value < 0; }
    static bool IsPosInfinity(float value) { return std::isinf(value) && value > 0; }
    static bool IsNaN(float value) { return std::isnan(value); }

    /// Equal to within a millionth of the larger magnitude.
    static bool Approx(float value, float other) { return engine::Approximately(value, other); }
    /// Equal to within the smallest positive float.
    static bool Nearly(float value, float other) {
        return std::abs(value - other) <= std::numeric_limits<float>::denorm_min();
    }

    /// The count of decimal digits, without the sign.
    static int Digits(std::int64_t value);

    /// -1, 0 or 1. Throws for a NaN.
    static int Sign0(float value);
    static int Sign0(int value) { return value == 0 ? 0 : Sign(value); }
    /// -1 or 1; zero counts as positive.
    static int Sign(float value) { return value >= 0 ? 1 : -1; }
    static int Sign(int value) { return value < 0 ? -1 : 1; }

    /// Both ends count for floats; for integers `max` is outside, as with an index.
    static bool IsInBounds(float value, float min, float max) { return min <= value && value <= max; }
    static bool IsInBounds(int value, int min, int max) { return min <= value && value < max; }

    /// Halves go away from zero.
    static int Round(float value) { return ToInt(value >= 0 ? value + 0.5f : value - 0.5f); }
    static float Round(float value, float snapStep) { return ToFloat(Round(value / snapStep)) * snapStep; }
    static int Ceil(float value) { return ToInt(std::ceil(value)); }
    static int Floor(float value) { return ToInt(std::floor(value)); }
    static float Truncate(float value) { return std::trunc(value); }
    /// The fraction, with the sign of the value.
    static float Decim(float value) { return value - std::trunc(value); }

    static float Abs(float value) { return std::abs(value); }
    static int Abs(int value) { return std::abs(value); }
    static float Pow(double value, float power) { return static_cast<float>(std::pow(value, double{power})); }
    static float Sqrt(double value) { return static_cast<float>(std::sqrt(value)); }
    /// NaN for a negative value.
    static float Cbrt(double value) { return static_cast<float>(std::pow(value, 1.0 / 3.0)); }

    /// How far the value lies from `a` towards `b`, in [0, 1].
    static float Ratio(float value, float a, float b) { return engine::InverseLerp(a, b, value); }
    static float Ratio(int value, int a, int b) { return Ratio(ToFloat(value), ToFloat(a), ToFloat(b)); }

    /// Unlike `std::clamp` this accepts `min > max`; `min` is tested first.
    template <class T>
    static T Clamp(T value, T min, T max) {
        return engine::Clamp(value, min, max);
    }
    template <class T>
    static T CutBefore(T value, T min) {
        return value < min ? min : value;
    }
    template <class T>
    static T CutAfter(T value, T max) {
        return value > max ? max : value;
    }
    static float Clamp01(float value) { return engine::Clamp01(value); }

    static float Repeat(float value, float length) { return engine::Repeat(value, length); }
    /// A length of 0 leaves the value as it is.
    static int Repeat(int value, int length);
    static float PingPong(float value, float length) { return engine::PingPong(value, length); }
    static int PingPong(int value, int length) { return length - Abs(Repeat(value, 2 * length) - length); }

    static float ToDegrees(float radians) { return radians * 57.29578f; }
    static float ToRadians(float degrees) { return degrees * 0.017453292f; }

    static bool IsEven(std::int64_t value) { return (value & 1) == 0; }
    static bool IsPoT(int value);
    /// A tie goes to the larger power.
    static int ToClosestPoT(int value);

    static int ToInt(int value) { return value; }
    /// Truncates towards zero and saturates; a NaN gives 0.
    static int ToInt(float value) { return engine::TruncateToInt(value); }
    static bool ToBool(int value) { return value != 0; }
    static float ToFloat(int value) { return static_cast<float>(value); }
};

}  // namespace utils
