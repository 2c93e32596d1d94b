/*
 * Table-driven checks of the text a player sees for amounts, times, percentages and split names.
 * Most tests hold a local table of inputs with the exact string expected, loop over it, and stream
 * the input into the failure message so a broken row can be told from its neighbours. The
 * functions are called statically and share no state, so rows and tests can be added or reordered
 * freely.
 */
#include "data/UtilText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using Tamri::UtilText;

// Below a million the number is rounded to a whole and grouped, so 999.6 becomes "1,000". From a
// million on it is divided by the largest fitting power of 1000, and trailing zeros are dropped.
// After T each further factor of 1000 moves one letter: 1e15 is "a", and 25 steps later 1e90 is
// "z". Then the letter is doubled, from 1e93 "aa" to 1e168 "zz", and 1e171 starts the counted form
// "3a".
TEST(UtilText, FormatNumberGroupsThenAbbreviates) {
    struct Case {
        double number;
        int decimals;
        std::string expected;
    };
    const Case cases[] = {
        {0, 3, "0"},
        {7, 3, "7"},
        {1234, 3, "1,234"},  // no decimals below a million
        {999999, 3, "999,999"},
        {999.6, 3, "1,000"},
        {-1234, 3, "-1,234"},
        {1000000, 3, "1 M"},
        {1500000, 3, "1.5 M"},
        {1234567, 3, "1.235 M"},
        {1500000, 0, "2 M"},
        {1500000, 1, "1.5 M"},  // any non-zero count means up to three decimals
        {2000000000, 3, "2 B"},
        {3e12, 3, "3 T"},
        {999e12, 3, "999 T"},
        {1e15, 3, "1 a"},
        {2.5e18, 3, "2.5 b"},
        {4e21, 3, "4 c"},
        {1e90, 3, "1 z"},
        {1e93, 3, "1 aa"},
        {1e168, 3, "1 zz"},
        {1e171, 3, "1 3a"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(UtilText::FormatNumber(c.number, c.decimals), c.expected) << c.number << " / " << c.decimals;
    }
}

// An exact half rounds up as its decimal digits say, though the quotient's
// binary value lies just below or above it.
TEST(UtilText, FormatNumberRoundsExactHalvesOnTheDecimalDigits) {
    struct Case {
        double number;
        int decimals;
        std::string expected;
    };
    // 1234500 / 1e6 is 1.2345, which must give 1.235, while 2015499 gives 2.015499 and stays at
    // 2.015. Rounding can also carry into the whole part, as 1.9995 becoming "2 M".
    const Case cases[] = {
        {2015500, 3, "2.016 M"},    {1234500, 3, "1.235 M"},   {1000500, 3, "1.001 M"},
        {2015500000, 3, "2.016 B"}, {1.0005e15, 3, "1.001 a"}, {2500000, 0, "3 M"},
        {1999500, 3, "2 M"},        {999999500, 3, "1000 M"},  {2015499, 3, "2.015 M"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(UtilText::FormatNumber(c.number, c.decimals), c.expected) << c.number << " / " << c.decimals;
    }
}

// The unit is chosen from the unrounded number. 999999999 is below a billion, so 999.999999 rounds
// to 1000 and keeps its M; 999999.75 is below a million, so it is grouped rather than shown as "1
// M".
TEST(UtilText, FormatNumberJustBelowAMagnitudeStaysInTheLowerOne) {
    EXPECT_EQ(UtilText::FormatNumber(999999999, 3), "1000 M");
    EXPECT_EQ(UtilText::FormatNumber(1e6 - 0.25, 3), "1,000,000");
}

// Fractions of a second are cut off, not rounded, so 59.9 shows 59. 86400 + 3661 is one day and
// 01:01:01, and the day vanishes from the text.
TEST(UtilText, FormatResearchTimeDropsDays) {
    struct Case {
        double seconds;
        std::string expected;
    };
    const Case cases[] = {
        {0, "00 : 00 : 00"},
        {59.9, "00 : 00 : 59"},
        {3661, "01 : 01 : 01"},
        {86399, "23 : 59 : 59"},
        {86400 + 3661, "01 : 01 : 01"},
        {-5, "00 : 00 : 00"},  // a countdown run past zero
    };
    for (const auto& c : cases) EXPECT_EQ(UtilText::FormatResearchTime(c.seconds), c.expected) << c.seconds;
}

// A unit is used once the time holds two of it: 119 stays in seconds, 120 is 2 minutes, 7200 is 2
// hours. The division drops the remainder, so 7199 / 60 shows 119. Hours are the largest unit
// here, hence 25 hours for 90000. The stand-alone translate wraps the key in angle brackets, which
// shows which key was asked for.
TEST(UtilText, FormatTimeUnitPicksTheUnitAtTwoOfTheNext) {
    // Appended, not prepended to a temporary: GCC 12 misreads that as an overlapping copy (-Wrestrict).
    const auto translate = [](std::string_view key) { return std::string("<").append(key).append(">"); };
    struct Case {
        int seconds;
        std::string expected;
    };
    const Case cases[] = {
        {0, "0 <Game/Seconds>"},      {119, "119 <Game/Seconds>"}, {120, "2 <Game/Minutes>"},
        {7199, "119 <Game/Minutes>"}, {7200, "2 <Game/Hours>"},   {90000, "25 <Game/Hours>"},
    };
    for (const auto& c : cases) EXPECT_EQ(UtilText::FormatTimeUnit(c.seconds, translate), c.expected) << c.seconds;
}

// Halves round away from zero on both sides: 12.5 gives 13 and -2.5 gives -3. A positive result
// carries a space before its plus sign, and a value that rounds to zero loses its sign altogether.
TEST(UtilText, FormatPercentageRoundsToWholeSignedNumbers) {
    struct Case {
        double value;
        std::string expected;
    };
    const Case cases[] = {
        {12.4, " +12%"}, {12.5, " +13%"}, {100, " +100%"}, {-3, "-3%"}, {-2.5, "-3%"},
        {0, "0%"},       {0.4, "0%"},     {-0.4, "0%"},
    };
    for (const auto& c : cases) EXPECT_EQ(UtilText::FormatPercentage(c.value), c.expected) << c.value;
}

// A space goes before a capital that is followed by a small letter, unless it opens the text. In
// "HTMLParser" only the P qualifies, so the run of capitals before it stays whole.
TEST(UtilText, SeparateCapitalSplitsBeforeWords) {
    struct Case {
        std::string text;
        std::string expected;
    };
    const Case cases[] = {
        {"PatientCustomer", "Patient Customer"},
        {"BlueprintLuckyDay", "Blueprint Lucky Day"},
        {"HTMLParser", "HTML Parser"},
        {"ABC", "ABC"},
        {"TeenBoyA", "Teen BoyA"},  // a final capital starts no word
        {"lowerCase", "lower Case"},
        {"Freeze", "Freeze"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(UtilText::SeparateCapital(c.text), c.expected) << c.text;
}

}  // namespace
