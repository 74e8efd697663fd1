#include "frame/utils/time_helper.h"

#include <fmt/format.h>

#include <algorithm>
#include <ctime>

#include "engine/core/clock.h"

namespace helpers {

namespace {

std::chrono::hh_mm_ss<std::chrono::seconds> Split(std::int64_t seconds) {
    return std::chrono::hh_mm_ss(std::chrono::seconds(std::max<std::int64_t>(seconds, 0)));
}

}  // namespace

std::int64_t TimeHelper::NowTotalSeconds() {
    return engine::Clock::UtcSeconds();
}

std::string TimeHelper::SecondsToDurationTime(std::int64_t seconds) {
    return fmt::format("{:02}:{}", Split(seconds).hours().count(), SecondsToDurationTimerMinSec(seconds));
}

std::string TimeHelper::SecondsToDurationTimeShort(std::int64_t seconds) {
    return Split(seconds).hours().count() > 0 ? SecondsToDurationTime(seconds) : SecondsToDurationTimerMinSec(seconds);
}

std::string TimeHelper::SecondsToDurationTimerMinSec(std::int64_t seconds) {
    const auto time = Split(seconds);
    return fmt::format("{:02}:{:02}", time.minutes().count(), time.seconds().count());
}

std::int64_t TimeHelper::ToUnixTime(Date date) {
    return duration_cast<std::chrono::seconds>(date.time_since_epoch()).count();
}

int TimeHelper::TimeZoneOffsetMinutes() {
    const std::time_t now = NowTotalSeconds();
    std::tm local{};
    localtime_r(&now, &local);
    return static_cast<int>(-local.tm_gmtoff / 60);
}

}  // namespace helpers
