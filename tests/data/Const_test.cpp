/*
 * Checks the ids and food tables that Const hands out. The id tests write to the shared default
 * settings and then read through Const, so each sets the keys it depends on before reading. The
 * food test walks the enum's own name table, so a newly added food is checked without editing the
 * test.
 */
#include "data/Const.h"
#include "platform/core/Settings.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Tamri::Const;

TEST(Const, GooglePlayIdsComeFromTheSettings) {
    auto& settings = platform::Settings::Default();
    settings.Set("achievement_single_expert", "single-id");
    settings.Set("achievement_couple_expert", "couple-id");
    settings.Set("achievement_family_expert", "family-id");
    EXPECT_EQ(Const::GetGoogleAchievementFromGroupType(GroupType::TeenBoy), "single-id");
    EXPECT_EQ(Const::GetGoogleAchievementFromGroupType(GroupType::TeenGirl), "single-id");
    EXPECT_EQ(Const::GetGoogleAchievementFromGroupType(GroupType::Couple), "couple-id");
    EXPECT_EQ(Const::GetGoogleAchievementFromGroupType(GroupType::SmallFamily), "family-id");
    EXPECT_EQ(Const::GetGoogleAchievementFromGroupType(GroupType::Family), "family-id");
    // 12 is outside the named group types: the lookup falls back to the single id instead of
    // throwing.
    EXPECT_EQ(Const::GetGoogleAchievementFromGroupType(static_cast<GroupType>(12)), "single-id");
}

// The ids are kept between reads, so a change of the settings must still reach the next one.
TEST(Const, AnIdFollowsAChangeOfTheSettings) {
    auto& settings = platform::Settings::Default();
    settings.Set("achievement_powerup", "first-id");
    EXPECT_EQ(Const::ACHIEVEMENT_POWERUP(), "first-id");
    settings.Set("achievement_powerup", "second-id");
    EXPECT_EQ(Const::ACHIEVEMENT_POWERUP(), "second-id");
}

// This relies on no test in the same process having set the leaderboard id in the shared settings.
TEST(Const, AnUnsetIdIsTheConstantsName) {
    EXPECT_EQ(Const::LEADERBOARD_HIGHSCORE(), "LEADERBOARD_HIGHSCORE");
}

TEST(Const, EveryFoodHasOneStandAndOneSide) {
    for (const auto& [food, name] : Tamri::EnumValues<Tamri::Enum::Food>()) {
        const auto national = std::ranges::count(Const::NationalFood, food);
        const auto international = std::ranges::count(Const::InternationalFood, food);
        // A sum of 1 rules out a food in neither list as well as one in both or listed twice.
        EXPECT_EQ(national + international, 1) << name;
        const auto stands = std::ranges::count_if(Const::FoodItemDictionary, [&](auto& e) { return e.first == food; });
        EXPECT_EQ(stands, 1) << name;
    }
}

}  // namespace
