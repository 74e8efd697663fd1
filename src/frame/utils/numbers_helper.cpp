/*
 * Shortens counts to thousands and shifts angles by one turn.
 */
#include "frame/utils/numbers_helper.h"

#include <fmt/format.h>

namespace helpers {

std::string NumbersHelper::ShortenNumber(int value) {
    if (value < 10'000) return std::to_string(value);
    const int thousands = value / 1000;
    // 12345 / 100 is 123, whose last digit gives "12.3K"; 10050 has tenths 0 and gives "10K".
    const int tenths = value / 100 % 10;
    return tenths == 0 ? fmt::format("{}K", thousands) : fmt::format("{}.{}K", thousands, tenths);
}

float NumbersHelper::FormatAngle(float angle) {
    if (angle < 0) return angle + 360;
    return angle > 360 ? angle - 360 : angle;
}

}  // namespace helpers
