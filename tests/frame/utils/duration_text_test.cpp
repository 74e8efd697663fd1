/*
 * Checks the short duration texts in Russian: which two units are chosen, and that the text is
 * looked up when it is read.
 */
#include "frame/utils/time_helper.h"
#include "support/engine_test.h"
#include "ui/localization/locale_data.h"
#include "ui/localization/localization_manager.h"

namespace {

using helpers::TimeHelper;
using localization::Language;

using DurationText = support::EngineTest;

TEST_F(DurationText, PicksItsUnitsAndFollowsTheLanguage) {
    // Made before the language is loaded, yet it must read in Russian afterwards. 86399 s is
    // 23:59:59, cut down to whole hours.
    const auto madeBeforeTheTexts = TimeHelper::SecondsToLocalizedDurationShort_OneWord(86'399);
    Await(localization::LocalizationManager::Instance().Initialize(Language::RU));

    EXPECT_EQ(madeBeforeTheTexts.GetLocalizedText(), "23ч");
    // Minutes run on to 119 and give way to hours at 7200 s; days begin at 90000 s, which is 25
    // hours. Seconds after minutes get two digits, minutes after hours do not, and a negative time
    // counts as zero.
    const std::pair<int, const char*> cases[] = {{-5, "0с"},         {119, "119с"},   {125, "2м 05с"},
                                                 {7199, "119м 59с"}, {7200, "2ч 0м"}, {89'999, "24ч 59м"},
                                                 {90'000, "1д 1ч"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(TimeHelper::SecondsToLocalizedDurationShort_24Hour(seconds).GetLocalizedText(), text);
}

}  // namespace
