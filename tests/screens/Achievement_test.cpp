/*
 * Checks the countdown to the daily reset in its two halves: how a number of seconds is worded in
 * the current language, and how many seconds the game clock leaves until midnight.
 */
#include "data/Localization.h"
#include "platform/core/GameObject.h"
#include "player/DataSelf.h"
#include "screens/AchievementUI.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

using Tamri::AchievementUI;

TEST(AchievementCountdown, ShowsHoursAndMinutesOfTheDayLeftAWholeDayReadingAsNone) {
    testsupport::Harness game;
    auto* localization = platform::GameObject::Create("Texts")->AddComponent<Tamri::Localization>();
    localization->Refresh();
    struct Case {
        std::int64_t seconds;
        const char* english;
    };
    // Hours wrap at 24, so 86400 reads as none, and seconds below a full minute are dropped: 3661
    // is one hour, one minute and one second.
    for (const Case c : {Case{86400, "RESET IN: 00 HOURS 00 MINUTES"}, Case{86399, "RESET IN: 23 HOURS 59 MINUTES"},
                         Case{3661, "RESET IN: 01 HOURS 01 MINUTES"}, Case{59, "RESET IN: 00 HOURS 00 MINUTES"}}) {
        EXPECT_EQ(AchievementUI::CountdownText(c.seconds), c.english);
    }
    localization->SetCurrentLanguage("Indonesian");
    // 7500 seconds are 2 hours and 5 minutes.
    EXPECT_EQ(AchievementUI::CountdownText(7500), "RESET DALAM: 02 JAM 05 MENIT");
}

TEST(AchievementCountdown, CountsToTheNextMidnightOfTheGameClock) {
    testsupport::Harness game;
    constexpr std::int64_t kChristmasMidnightMs = 1798156800000;  // 2026-12-25 00:00:00 UTC
    struct Case {
        std::int64_t offsetSeconds;
        std::int64_t left;
    };
    // 90 seconds into the day leave 86400 - 90 = 86310. Exactly at midnight the answer is a whole
    // day, not 0.
    for (const Case c : {Case{0, 86400}, Case{90, 86310}, Case{86399, 1}}) {
        Tamri::DataSelf::Instance()->CreateTime(kChristmasMidnightMs + c.offsetSeconds * 1000);
        EXPECT_EQ(AchievementUI::SecondsToNextMidnight(), c.left);
    }
}

}  // namespace
