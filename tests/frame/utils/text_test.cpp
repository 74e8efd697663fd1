/*
 * Pins the text helpers to exact outputs: shortened numbers, durations, consent texts, plural
 * forms, versions, parsers and encodings. The consent test runs on the engine fixture because it
 * also counts logged errors. Malformed versions, numbers and Base64 are reported by throwing
 * std::invalid_argument, while the search for a version in a stored text gives its reason through
 * the second argument.
 */
#include <gmock/gmock.h>

#include "frame/utils/cases_util.h"
#include "frame/utils/common_utils.h"
#include "frame/utils/gdpr_helper.h"
#include "frame/utils/numbers_helper.h"
#include "frame/utils/string_extensions.h"
#include "frame/utils/time_helper.h"
#include "support/engine_test.h"
#include "ui/localization/language.h"

namespace utils {
namespace {

using testing::ElementsAre;

TEST(DisplayedNumbers, SwitchUnitsAtTheirThresholds) {
    // The counter view rounds, so 12399 gives 12.4K, and goes to M above 1000000; the shortened
    // form cuts, giving 12.3K, and still counts in K there. For 9999 and the negative row both
    // print the plain number.
    const std::tuple<int, const char*, const char*> rows[] = {
        {9999, "9999", "9999"},        {10000, "10.0K", "10K"},     {12399, "12.4K", "12.3K"},
        {1000000, "1000.0K", "1000K"}, {1000001, "1.00M", "1000K"}, {-20000, "-20000", "-20000"},
    };
    for (const auto& [value, counter, shortened] : rows) {
        EXPECT_EQ(StringExtensions::ToCounterView(value), counter);
        EXPECT_EQ(helpers::NumbersHelper::ShortenNumber(value), shortened);
    }
}

TEST(TimeHelper, FormatsDurations) {
    using helpers::TimeHelper;
    // 90061 is 25 * 3600 + 61; the hours run past 24 instead of turning into days.
    EXPECT_EQ(TimeHelper::SecondsToDurationTime(90061), "25:01:01");
    EXPECT_EQ(TimeHelper::SecondsToDurationTime(-5), "00:00:00");
    EXPECT_EQ(TimeHelper::SecondsToDurationTimeShort(3599), "59:59");
    EXPECT_EQ(TimeHelper::SecondsToDurationTimeShort(3600), "01:00:00");
    EXPECT_EQ(TimeHelper::SecondsToDurationTimerMinSec(3725), "02:05");
}

using ConsentTexts = support::EngineTest;

TEST_F(ConsentTexts, AnUnknownLanguageIsReportedAndGetsTheEnglishTexts) {
    using helpers::GDPRHelper;
    using localization::Language;
    EXPECT_EQ(GDPRHelper::GetLocalizedGDPR(Language::RU).Title, "Уведомление");
    EXPECT_EQ(GDPRHelper::GetLocalizedGDPR(Language::RU).Ok, "OK");
    // The button's OK is in Latin letters and the message quotes it in Cyrillic ones, so the two
    // differ though they look alike.
    EXPECT_NE(GDPRHelper::GetLocalizedGDPR(Language::RU).Message.find("\"ОК\""), std::string::npos)
        << "the quoted word is in Cyrillic";
    const auto english = GDPRHelper::GetLocalizedGDPR(Language::EN);
    const auto unknown = GDPRHelper::GetLocalizedGDPR(static_cast<Language>(7));
    EXPECT_EQ(TakeErrors("Uknown language for gdpr: 7"), 1);
    EXPECT_EQ(unknown.Title, english.Title);
    EXPECT_EQ(unknown.Message, english.Message);
    EXPECT_EQ(english.Message, "Press OK to accept the Terms of Use and Privacy Policy");
}

TEST(CasesUtil, PicksThePluralForm) {
    // The last digit picks the form except in the teens: 21 goes with 1, but 11 and 112 take the
    // third form. So does -1.
    for (const auto& [value, form] : {std::pair{1, 1}, {21, 1}, {122, 2}, {11, 3}, {112, 3}, {5, 3}, {-1, 3}}) {
        EXPECT_EQ(CasesUtil::GetForm(value, 1, 2, 3), form) << value;
    }
}

TEST(Version, ParsesTwoToFourPartsAndSortsAMissingPartFirst) {
    EXPECT_EQ(CommonUtils::GetVersion(" 1.2.3 ").ToString(), "1.2.3");
    EXPECT_LT(CommonUtils::GetVersion("1.1"), CommonUtils::GetVersion("1.1.0"));
    // Parts compare as numbers, so 10 comes after 9 and the later parts don't matter.
    EXPECT_LT(CommonUtils::GetVersion("1.9.0.5"), CommonUtils::GetVersion("1.10"));
    for (const char* bad : {"", "1", "1.2.3.4.5", "1.-2", "1..2", "1.x", "1.99999999999"}) {
        EXPECT_THROW(CommonUtils::GetVersion(bad), std::invalid_argument) << bad;
    }
}

TEST(Version, IsFoundInAStoredText) {
    using Reason = CommonUtils::ExtractPPVersionFailureReason;
    Reason reason{};
    EXPECT_EQ(CommonUtils::ExtractPPVersion(R"({"CurrentClientVersion": "1.4.2"})", reason), Version(1, 4, 2));
    EXPECT_FALSE(CommonUtils::ExtractPPVersion("{}", reason));
    EXPECT_EQ(reason, Reason::CantFindMatch);
}

TEST(CommonUtils, ParsersRefuseWhatIsNotWhollyANumber) {
    // GetInt reads this word as 0, so a caller who must tell it from a real 0 needs GetIntSafe and
    // its fallback.
    EXPECT_EQ(CommonUtils::GetInt("NaN"), 0);
    EXPECT_EQ(CommonUtils::GetIntSafe("NaN", 4), 4);
    EXPECT_EQ(CommonUtils::GetInt(" +12 "), 12);
    EXPECT_THROW(CommonUtils::GetInt("12px"), std::invalid_argument);
    EXPECT_THROW(CommonUtils::GetInt("3000000000"), std::invalid_argument);
    EXPECT_EQ(CommonUtils::GetFloat("1,5-"), -1.5f);
    EXPECT_THROW(CommonUtils::GetFloat("1e3"), std::invalid_argument);
    EXPECT_TRUE(CommonUtils::GetBool(" tRUE"));
}

TEST(CommonUtils, SplitsAndMakesNamesReadable) {
    // With its space removed, the third part is empty and is dropped.
    EXPECT_THAT(CommonUtils::SplitNoSpaces("a b::c:: ::d", "::"), ElementsAre("ab", "c", "d"));
    EXPECT_EQ(CommonUtils::AddSpacesToSentence("HPRegenRate"), "HPRegen Rate");
    EXPECT_EQ(CommonUtils::ToReadableString("MAX_HEALTH"), "Max Health");
    EXPECT_EQ(CommonUtils::ToReadableString("moveSpeed"), "Move Speed");
}

TEST(StringExtensions, EncodingsMatchTheirStandards) {
    EXPECT_EQ(StringExtensions::ToMd5Hash("abc"), "900150983cd24fb0d6963f7d28e17f72");
    // 0xCBF43926 is the standard CRC-32 check value for these nine digits; the cast compares the
    // bits as unsigned.
    EXPECT_EQ(static_cast<std::uint32_t>(StringExtensions::GetCrc32("123456789")), 0xCBF43926);
    for (const auto& [plain, encoded] : {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}}) {
        EXPECT_EQ(StringExtensions::ToBase64(plain), encoded);
        EXPECT_EQ(AsText(StringExtensions::GetBytesFromBase64(encoded)), plain);
    }
    // In turn: missing padding, too much padding, data after the padding and a character outside
    // the alphabet.
    for (const char* bad : {"Zg", "Z===", "Zg==Zg==", "Z*9v"}) {
        EXPECT_THROW(StringExtensions::GetBytesFromBase64(bad), std::invalid_argument) << bad;
    }
    EXPECT_EQ(StringExtensions::EscapeUrl("a b&я"), "a%20b%26%D1%8F");
    EXPECT_EQ(StringExtensions::UnEscapeUrl("a%20b%26%D1%8F"), "a b&я");
    EXPECT_EQ(StringExtensions::UnEscapeUrl("100%"), "100%");
}

}  // namespace
}  // namespace utils
