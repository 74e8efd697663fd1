/*
 * Counts digits, takes signs, wraps integers and finds powers of two.
 */
#include "frame/utils/math_extensions.h"

#include <bit>
#include <stdexcept>

namespace utils {

int MathExtensions::Digits(std::int64_t value) {
    // Starting at 1 gives zero its single digit.
    int digits = 1;
    while ((value /= 10) != 0) ++digits;
    return digits;
}

int MathExtensions::Sign0(float value) {
    if (std::isnan(value)) throw std::domain_error("A NaN has no sign");
    return value == 0 ? 0 : Sign(value);
}

int MathExtensions::Repeat(int value, int length) {
    if (length == 0) return value;
    // The remainder takes the sign of the value: -1 with length 5 leaves -1, which becomes 4.
    const int remainder = value % length;
    return remainder < 0 ? remainder + length : remainder;
}

bool MathExtensions::IsPoT(int value) {
    return value > 0 && std::has_single_bit(static_cast<unsigned>(value));
}

int MathExtensions::ToClosestPoT(int value) {
    constexpr int Largest = 1 << 30;
    if (value <= 0) return 0;
    // Doubling this power would overflow an int.
    if (value >= Largest) return Largest;
    const int below = static_cast<int>(std::bit_floor(static_cast<unsigned>(value)));
    // 5 is 1 from 4 and 3 from 8, so it gives 4; 6 is 2 from both and gives 8.
    return value - below < 2 * below - value ? below : 2 * below;
}

}  // namespace utils
