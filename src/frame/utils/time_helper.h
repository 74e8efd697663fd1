#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace localization {
class LocaleData;
}

namespace helpers {

/// The game's time convention: a moment is whole seconds since 1970-01-01 UTC, and days change at midnight UTC.
/// Duration texts show a negative duration as zero.
struct TimeHelper final {
    using Date = std::chrono::system_clock::time_point;
    static constexpr std::int64_t SecondsPerDay = 86'400;

    static std::int64_t NowTotalSeconds();
    static std::int64_t NowTotalDays() { return TotalSecondsToTotalDays(NowTotalSeconds()); }
    static std::int64_t TotalSecondsToTotalDays(std::int64_t totalSeconds) { return totalSeconds / SecondsPerDay; }

    /// "25:01:01"; the hours do not wrap.
    static std::string SecondsToDurationTime(std::int64_t seconds);
    /// Leaves the hours out when there are none.
    static std::string SecondsToDurationTimeShort(std::int64_t seconds);
    /// Always leaves the hours out.
    static std::string SecondsToDurationTimerMinSec(std::int64_t seconds);

    /// "3h 5m": the two largest units that matter. A unit is only used from two of it on, and days from 25 hours on.
    static localization::LocaleData SecondsToLocalizedDurationShort_24Hour(std::int64_t seconds);
    /// The largest unit of which there is at least one.
    static localization::LocaleData SecondsToLocalizedDurationShort_OneWord(std::int64_t seconds);

    static std::int64_t ToUnixTime(Date date);
    static std::int64_t GetTimestamp(Date date) { return ToUnixTime(date); }
    static std::int32_t UnixTimeStampUTC() { return static_cast<std::int32_t>(NowTotalSeconds()); }
    /// UTC minus local time.
    static int TimeZoneOffsetMinutes();
};

struct DateTimeExtensions final {
    static std::int64_t ToUnixTimeSeconds(TimeHelper::Date date) { return TimeHelper::ToUnixTime(date); }
};

}  // namespace helpers
