/*
 * Formats durations in seconds, either as clock digits such as "02:05" or as localized pairs of
 * number and unit, and converts moments to Unix seconds. The formatters lean on Split, which
 * clamps a negative duration to zero before breaking it into hours, minutes and seconds. Duration
 * then strings the localized pieces together.
 */
#include "frame/utils/time_helper.h"

#include <fmt/format.h>

#include <algorithm>
#include <ctime>

#include "engine/core/clock.h"
#include "ui/localization/locale_data.h"
#include "ui/localization/text_id.h"

namespace helpers {

namespace {

using localization::LocaleData;
using localization::LocalizationHelper;
using localization::TextId;

constexpr std::string_view Days = TextId::CommonTimerShortDays;
constexpr std::string_view Hours = TextId::CommonTimerShortHours;
constexpr std::string_view Minutes = TextId::CommonTimerShortMinutes;
constexpr std::string_view Seconds = TextId::CommonTimerShortSeconds;

/// From pairs of a number and the text key of its unit.
LocaleData Duration(std::initializer_list<std::pair<std::string, std::string_view>> parts) {
    std::vector<localization::TextGetter> getters;
    for (const auto& [value, unit] : parts) {
        // Only a number that follows an earlier pair gets a leading space, so a unit joins its own
        // number directly.
        getters.push_back(LocalizationHelper::GetText_Const(getters.empty() ? value : ' ' + value));
        getters.push_back(LocalizationHelper::GetText_Localized(unit));
    }
    return LocaleData(std::move(getters));
}

std::chrono::hh_mm_ss<std::chrono::seconds> Split(std::int64_t seconds) {
    // hh_mm_ss does not wrap at 24 hours: 90061 seconds become 25 hours, 1 minute and 1 second.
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

LocaleData TimeHelper::SecondsToLocalizedDurationShort_24Hour(std::int64_t seconds) {
    using std::to_string;
    const auto time = Split(seconds);
    const auto hours = time.hours().count();
    const auto minutes = time.minutes().count();
    // Exactly 24 hours still reads as 24 hours 0 minutes; 25 hours reads as 1 day 1 hour.
    if (hours >= 25) return Duration({{to_string(hours / 24), Days}, {to_string(hours % 24), Hours}});
    if (hours >= 2) return Duration({{to_string(hours), Hours}, {to_string(minutes), Minutes}});
    // Tests the raw value, so negative durations come here too and show the clamped zero.
    if (seconds < 120) return Duration({{to_string(time.to_duration().count()), Seconds}});
    // What remains is below 2 hours, so a single hour is folded into the minutes: 3905 seconds
    // give 65 minutes and 05 seconds.
    return Duration(
        {{to_string(hours * 60 + minutes), Minutes}, {fmt::format("{:02}", time.seconds().count()), Seconds}});
}

LocaleData TimeHelper::SecondsToLocalizedDurationShort_OneWord(std::int64_t seconds) {
    // Must run from largest to smallest, since the loop returns at the first unit that fits: 7199
    // seconds give 1 hour.
    const std::pair<std::int64_t, std::string_view> units[] = {{SecondsPerDay, Days}, {3600, Hours}, {60, Minutes}};
    for (const auto& [length, unit] : units) {
        if (seconds >= length) return Duration({{std::to_string(seconds / length), unit}});
    }
    return Duration({{std::to_string(Split(seconds).seconds().count()), Seconds}});
}

std::int64_t TimeHelper::ToUnixTime(Date date) {
    // duration_cast cuts fractions of a second toward zero.
    return duration_cast<std::chrono::seconds>(date.time_since_epoch()).count();
}

int TimeHelper::TimeZoneOffsetMinutes() {
    const std::time_t now = NowTotalSeconds();
    std::tm local{};
    localtime_r(&now, &local);
    // tm_gmtoff counts seconds east of UTC, so the sign is turned: UTC+3 gives -180. Daylight
    // saving counts if it applies now.
    return static_cast<int>(-local.tm_gmtoff / 60);
}

}  // namespace helpers
