// The main menu's markers: which records light which marker.
#include "app/NotificationUI.h"
#include "data/StaticShop.h"
#include "data/StaticUpgrade.h"
#include "player/AchievementData.h"
#include "player/UserData.h"

#include <gtest/gtest.h>

namespace {

using Tamri::NotificationUI;

TEST(Markers, AnAchievementLightsItsMarkerOnlyWhileFinishedAndUnclaimed) {
    Tamri::AchievementData achievements;
    EXPECT_FALSE(NotificationUI::HasClaimableAchievement(achievements));
    // Combo is finished and claimed, TeenGirl finished but not claimed, so one open entry is
    // enough to light the marker. Claiming TeenGirl as well leaves none.
    achievements.Completed = {AchievementName::Combo, AchievementName::TeenGirl};
    achievements.Claimed = {AchievementName::Combo};
    EXPECT_TRUE(NotificationUI::HasClaimableAchievement(achievements));
    achievements.Claimed.push_back(AchievementName::TeenGirl);
    EXPECT_FALSE(NotificationUI::HasClaimableAchievement(achievements));
}

TEST(Markers, TheShopLightsForAnUnboughtItemThePlayerCanPayButNeverForAFreeOne) {
    StaticShop shop;
    // PT01 costs nothing and stays unbought through all the cases, so a marker that counted free
    // items would be lit in each of them.
    shop.dataArray = {{"PT01", ItemType::Hat, "", 0}, {"PT02", ItemType::Hat, "", 120}};
    Tamri::UserData user;
    user.Storage["PT01"] = {"PT01", false};
    user.Storage["PT02"] = {"PT02", false};
    // One coin short of 120 stays dark and exactly 120 lights, so the price itself is enough. A
    // bought PT02 stays dark even with 5000 coins.
    const struct {
        int coins;
        bool bought;
        bool lit;
    } cases[] = {{119, false, false}, {120, false, true}, {5000, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.coins);
        user.TamriCoin = c.coins;
        user.Storage["PT02"].IsPurchased = c.bought;
        EXPECT_EQ(NotificationUI::HasAffordableItem(user, shop), c.lit);
    }
}

TEST(Markers, TheUpgradeRoomLightsForAnOpenRowThePlayerHasTheCoinsAndBlueprintsFor) {
    StaticUpgrade upgrades;
    // The cases treat the first row as an unlock for 3 blueprints and 200 coins, and the second as
    // the step of Life to level 2 for 5 blueprints and 300 coins.
    upgrades.dataArray = {{false, BlueprintType::LuckyDay, 1, 3, 200}, {true, BlueprintType::Life, 2, 5, 300}};
    Tamri::UserData user;
    user.Upgrade[BlueprintType::LuckyDay] = Tamri::UpgradeData(BlueprintType::LuckyDay);
    user.Upgrade[BlueprintType::Life] = Tamri::UpgradeData(BlueprintType::Life);
    const struct {
        const char* why;
        int coins, luckyBlueprints, lifeBlueprints, lifeLevel;
        bool luckyOwned;
        bool lit;
    } cases[] = {
        {"nothing to pay with", 0, 0, 0, 1, false, false},
        {"the unlock: coins and blueprints", 200, 3, 0, 1, false, true},
        {"the unlock without its blueprints", 200, 2, 0, 1, false, false},
        {"the unlock already owned", 5000, 9, 0, 2, true, false},
        {"the next level", 300, 0, 5, 1, true, true},
        {"the level already reached", 300, 0, 5, 2, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // All five values are written for each case because the same user carries over. In the
        // next-level case LuckyDay is already owned, so only Life can light the marker: 300 coins
        // and 5 blueprints pay for level 2, and once that level is reached the same means light
        // nothing.
        user.TamriCoin = c.coins;
        user.Upgrade[BlueprintType::LuckyDay].BlueprintAmount = c.luckyBlueprints;
        user.Upgrade[BlueprintType::LuckyDay].AlreadyObtain = c.luckyOwned;
        user.Upgrade[BlueprintType::Life].BlueprintAmount = c.lifeBlueprints;
        user.Upgrade[BlueprintType::Life].Level = c.lifeLevel;
        EXPECT_EQ(NotificationUI::HasAffordableUpgrade(user, upgrades), c.lit);
    }
}

}  // namespace
