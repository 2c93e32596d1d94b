/*
 * Checks the rules of the profile and the achievement record on plain objects, without storage,
 * server or host. Each test builds its own UserData or AchievementData, sets its fields and asks
 * for the result. For achievements the order matters: Activate gives a name its row, a comparison
 * value and an amount, and Add then counts in Progress and notes the name in Completed when the
 * amount is reached.
 */
#include "player/AchievementData.h"
#include "player/UserData.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using Tamri::AchievementData;
using Tamri::Enum;
using Tamri::UserData;

TEST(UserData, LivesAreTheLifeMultiplierCutTowardZero) {
    UserData user;
    // Rounding would turn 3.99 into 4 and 2.9 into 3, so these values tell it from cutting.
    for (const auto& [multiplier, lives] : std::vector<std::pair<float, int>>{{3.0f, 3}, {3.99f, 3}, {2.9f, 2}}) {
        user.LifeMultiplier = multiplier;
        EXPECT_EQ(user.GetPlayerHealth(), lives) << multiplier;
    }
}

TEST(UserData, EachSideServesTheDishOfItsEquippedStand) {
    UserData user;
    user.Inventory = {{ItemType::StandNational, "SN02"}, {ItemType::StandInternational, "SI03"}};
    EXPECT_EQ(user.GetRestaurantFood(Enum::FoodDirection::Left), Enum::Food::SotoAyam);
    EXPECT_EQ(user.GetRestaurantFood(Enum::FoodDirection::Right), Enum::Food::Pizza);
    user.Inventory[ItemType::StandInternational] = "PT01";
    // PT01 has no dish to serve. This and the empty slot below throw instead of falling back to
    // some default dish.
    EXPECT_THROW(user.GetRestaurantFood(Enum::FoodDirection::Right), std::out_of_range);
    user.Inventory.erase(ItemType::StandNational);
    EXPECT_THROW(user.GetRestaurantFood(Enum::FoodDirection::Left), std::out_of_range);
}

TEST(UserData, KnowsWhetherTheTutorialWasEverPlayed) {
    UserData user;
    EXPECT_TRUE(user.HasNeverPlayedTutorial());
    user.TutorialStatus = static_cast<int>(Enum::TutorialStatus::Intro);
    EXPECT_FALSE(user.HasNeverPlayedTutorial());
    EXPECT_FALSE(user.HasDoneTutorial());
    user.TutorialStatus = static_cast<int>(Enum::TutorialStatus::Done);
    EXPECT_TRUE(user.HasDoneTutorial());
}

TEST(AchievementData, CountsUpToTheAmountAndCompletesOnce) {
    AchievementData achievements;
    achievements.Activate(AchievementName::Customers, {1, 3});
    // Four additions against an amount of 3: the last one must neither raise the count nor enter
    // the name a second time.
    for (int i = 0; i < 4; ++i) achievements.Add(AchievementName::Customers);
    EXPECT_EQ(achievements.Progress[AchievementName::Customers], 3);
    EXPECT_EQ(achievements.Completed, std::vector<AchievementName>{AchievementName::Customers});
}

TEST(AchievementData, CountsOnlyWhenTheTestHoldsForTheComparisonValue) {
    AchievementData achievements;
    achievements.Activate(AchievementName::Combo, {4, 10});
    achievements.Activate(AchievementName::SpecialScore, {1000, 1});
    // Builds the test that Add calls with the row's comparison value, here 4. A combo of 5
    // therefore counts nothing and a combo of 4 counts one.
    auto comboIs = [](int combo) { return [combo](int compare) { return compare == combo; }; };
    achievements.Add(AchievementName::Combo, comboIs(5), true);
    achievements.Add(AchievementName::Combo, comboIs(4), true);
    EXPECT_EQ(achievements.Progress[AchievementName::Combo], 1);
    achievements.Add(
        AchievementName::SpecialScore, [](int compare) { return 999 >= compare; }, true);
    // 999 >= 1000 fails, while 1000 >= 1000 below holds: reaching the value exactly is enough.
    EXPECT_EQ(achievements.Progress[AchievementName::SpecialScore], 0);
    achievements.Add(
        AchievementName::SpecialScore, [](int compare) { return 1000 >= compare; }, true);
    EXPECT_EQ(achievements.Progress[AchievementName::SpecialScore], 1);
}

TEST(AchievementData, IgnoresInactiveNamesAndRefusesAnActiveOneWithoutItsRow) {
    AchievementData achievements;
    achievements.Add(AchievementName::Family);
    EXPECT_TRUE(achievements.Progress.empty());
    // Writing to Progress directly makes the name active without the row Activate would have given
    // it, so Add has no amount to count up to.
    achievements.Progress[AchievementName::Family] = 0;
    EXPECT_THROW(achievements.Add(AchievementName::Family), std::out_of_range);
}

TEST(AchievementData, KeepsTheOrderInWhichAchievementsBecameActive) {
    AchievementData achievements;
    for (auto name : {AchievementName::ThrowFood, AchievementName::Couple, AchievementName::Combo}) {
        achievements.Activate(name, {});
    }
    std::vector<AchievementName> order;
    // Progress must keep the order of insertion. A map sorted by key would give the order of the
    // enumeration's values instead.
    for (const auto& [name, count] : achievements.Progress) order.push_back(name);
    EXPECT_EQ(order, (std::vector<AchievementName>{AchievementName::ThrowFood, AchievementName::Couple,
                                                   AchievementName::Combo}));
}

}  // namespace
