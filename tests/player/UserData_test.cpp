// The profile: a new player's records from the catalogue, the run's numbers
// from the upgrade rows, and every purchase with its local checks and the
// server's answers.
#include "PlayerFixture.h"
#include "data/Const.h"
#include "data/DataStatic.h"
#include "data/DesignDataError.h"

#include <gtest/gtest.h>

namespace playertest {
namespace {

using Tamri::Enum;
using Tamri::UserData;

// Every test starts from the same new profile, "p1". The purchases run to their end inside the
// call, because the scripted channel answers within Post, so results can be checked on the next
// line.
class UserDataTest : public PlayerFixture {
protected:
    // A reference to the profile NewPlayer returns, not a copy. As a member of the derived class
    // it is set up after the fixture's constructor, when the tables, the storage and the
    // singleton's links are ready.
    UserData& user = testsupport::NewPlayer("p1");

    // Reads the profile from the folder through a newly opened storage, so a change that was made
    // only in memory does not show. The result is dereferenced without a check: a profile must
    // have been saved before. It leaves user as it is.
    UserData Stored() {
        OpenStorage();
        return *manager->LoadTable<UserData>();
    }
    // Answers a purchase as the server would: the new balance and records.
    void AnswerWith(Json answer) {
        // The answer is copied into the function and given to every post until the next
        // AnswerWith, whatever the request type.
        channel.Answer = [answer](const std::string&, const Json&) { return answer; };
    }
};

TEST_F(UserDataTest, ANewPlayerOwnsAndWearsTheFreeItemsAndStartsEveryUpgradeAtLevelOne) {
    const auto& shop = Tamri::DataStatic::Instance()->StaticShop.dataArray;
    ASSERT_EQ(user.Storage.size(), shop.size());
    std::map<ItemType, int> worn;
    for (const auto& row : shop) {
        // Storage lists the whole shop, the unbought items included, and price 0 is what makes an
        // item owned from the start.
        EXPECT_EQ(user.Storage.at(row.itemid).IsPurchased, row.price == 0) << row.itemid;
        if (row.price == 0) {
            // Demanded for every free row, so the catalogue may hold just one free item per slot:
            // of two, one could not be the worn one.
            EXPECT_EQ(user.Inventory.at(row.itemtype), row.itemid);
            ++worn[row.itemtype];
        }
    }
    // No slot may be filled other than those with a free item.
    EXPECT_EQ(user.Inventory.size(), worn.size());
    EXPECT_EQ(user.Upgrade.size(), 5u);
    for (const auto& [type, entry] : user.Upgrade) {
        // The type is held twice, as the key and inside the entry, and the two must agree.
        EXPECT_EQ(entry.Type, type);
        EXPECT_EQ(entry.Level, 1);
        EXPECT_EQ(entry.BlueprintAmount, 0);
    }
    EXPECT_TRUE(user.Upgrade.at(BlueprintType::Freeze).AlreadyObtain);  // costs 0
    EXPECT_FALSE(user.Upgrade.at(BlueprintType::LuckyDay).AlreadyObtain);
    EXPECT_EQ(user.PowerUp, BlueprintType::Freeze);
    EXPECT_EQ(user.UserId, "p1");
    EXPECT_EQ(user.TamriCoin, 0);
    // The empty profile is all zero values, for a reader to fill.
    EXPECT_EQ(
        Tamri::ToJson(UserData()).dump(),
        R"({"UserId":"","TutorialStatus":0,"LastPlaySeconds":0,"TamriCoin":0,"HighScore":0,"PowerUp":0,)"
        R"("Inventory":{},"Storage":{},"Upgrade":{},"RewardBoxCount":0,"IsAlreadyRate":false,"PlayGameCount":0})");
}

TEST_F(UserDataTest, TheRunsNumbersComeFromTheRowsOfTheCurrentLevels) {
    for (const auto& [multiplier, lives] : std::vector<std::pair<float, int>>{{3.0f, 3}, {3.99f, 3}, {2.9f, 2}}) {
        // Changes the effect in the upgrade row, not the profile: the number of lives is worked
        // out from the row when asked for. 3.99 gives 3, where rounding would give 4.
        testsupport::SetUpgradeEffect(BlueprintType::Life, multiplier);
        EXPECT_EQ(user.GetPlayerHealth(), lives) << multiplier;
    }
    user.Upgrade[BlueprintType::Food].Level = 3;
    // The score multiplier follows the level of the Food upgrade; level 3 gives 1.25.
    EXPECT_FLOAT_EQ(user.GetUserScoreMultiplier(), 1.25f);
    user.Upgrade[BlueprintType::Life].Level = 9;
    // There is no row for level 9, and that is an error, not a reason to use the highest row.
    EXPECT_THROW(user.GetPlayerHealth(), Tamri::DesignDataError);
}

TEST_F(UserDataTest, EachSideServesTheDishOfItsWornStand) {
    user.Inventory = {{ItemType::StandNational, "SN02"}, {ItemType::StandInternational, "SI03"}};
    EXPECT_EQ(user.GetRestaurantFood(Enum::FoodDirection::Left), Enum::Food::SotoAyam);
    EXPECT_EQ(user.GetRestaurantFood(Enum::FoodDirection::Right), Enum::Food::Pizza);
    user.Inventory[ItemType::StandInternational] = "PT01";
    // The two failures differ in kind: an item that has no dish is an error of the design data,
    // while a slot with nothing in it, below, is a failed lookup in the profile.
    EXPECT_THROW(user.GetRestaurantFood(Enum::FoodDirection::Right), Tamri::DesignDataError);
    user.Inventory.erase(ItemType::StandNational);
    EXPECT_THROW(user.GetRestaurantFood(Enum::FoodDirection::Left), std::out_of_range);
}

TEST_F(UserDataTest, EquipsOnlyAnOwnedPowerUpSavesItAndTellsTheServerWithoutWaiting) {
    int succeeded = 0;
    const auto count = [&] { ++succeeded; };
    user.EquipPowerUp(BlueprintType::LuckyDay, count);  // not owned
    user.EquipPowerUp(BlueprintType::Life, count);      // not a power-up
    user.EquipPowerUp(BlueprintType::Food, count);
    // The three refused calls must leave no trace: no success call, no request and the old
    // power-up still equipped.
    EXPECT_EQ(succeeded, 0);
    EXPECT_TRUE(channel.Posts.empty());
    EXPECT_EQ(user.PowerUp, BlueprintType::Freeze);

    // Set directly to own the power-up without going through a purchase.
    user.Upgrade[BlueprintType::PatientCustomer].AlreadyObtain = true;
    user.EquipPowerUp(BlueprintType::PatientCustomer, count);
    EXPECT_EQ(succeeded, 1);
    ASSERT_EQ(channel.Posts.size(), 1u);
    EXPECT_EQ(channel.Posts[0].Type, "user.set_user_profile");
    // The power-up travels as the text "1", whereas a purchase of an upgrade sends its type as a
    // number.
    EXPECT_EQ(channel.Posts[0].Data.dump(), R"({"PowerUp":"1"})");
    // No answer callback was given to Post, so the success call does not depend on what the server
    // says.
    EXPECT_FALSE(channel.Posts[0].Awaited);
    EXPECT_EQ(Stored().PowerUp, BlueprintType::PatientCustomer);
}

TEST_F(UserDataTest, BuyingAnItemTakesTheServersBalanceAndOwnsItWithoutWearingIt) {
    user.TamriCoin = 3000;
    // 3000 less 2500 leaves 500. UserTamriCoin carries the new balance, AddedCoin the change.
    AnswerWith({{"Error", 0}, {"AddedCoin", -2500}, {"UserTamriCoin", 500}});
    int succeeded = 0;
    user.BuyItem("SN02", [&] { ++succeeded; });
    ASSERT_EQ(channel.Posts.size(), 1u);
    EXPECT_EQ(channel.Posts[0].Type, "transaction.buy_item");
    // The request names the item and no price.
    EXPECT_EQ(channel.Posts[0].Data.dump(), R"({"ItemId":"SN02"})");
    EXPECT_EQ(succeeded, 1);
    EXPECT_EQ(user.TamriCoin, 500);
    EXPECT_TRUE(user.Storage.at("SN02").IsPurchased);
    // Owning and wearing are separate: SN01 stays in the slot until ChangeInventory is called.
    EXPECT_EQ(user.Inventory.at(ItemType::StandNational), "SN01");
    const UserData stored = Stored();
    EXPECT_EQ(stored.TamriCoin, 500);
    EXPECT_TRUE(stored.Storage.at("SN02").IsPurchased);
}

TEST_F(UserDataTest, PurchasesAreCheckedLocallyAndRefusalsShowTheirPopup) {
    struct Case {
        const char* name;
        std::int32_t coins;
        bool signedIn;
        std::int32_t error;
        // How many requests left the device tells a local stop (0) from a refusal by the server
        // (1).
        std::size_t posts;
        std::vector<std::string> popups;
        int connectionPopups;
    };
    // SI02 can be had from 2500 coins on: with 2499 the call ends silently, with exactly 2500 the
    // request goes out. Of the codes listed, 2502 and 2506 have a popup of their own; the other
    // two show nothing.
    const std::vector<Case> cases = {
        {"balance too low: nothing sent, nothing shown", 2499, true, 0, 0, {}, 0},
        {"not signed in", 2500, false, 0, 0, {}, 1},
        {"not enough coins on the server", 2500, true, 2502, 1, {"Shop/NotEnoughMoney"}, 0},
        {"bought already", 2500, true, 2506, 1, {"Shop/AlreadyPurchased"}, 0},
        {"another code", 2500, true, 1004, 1, {}, 0},
        {"no connection", 2500, true, 9001, 1, {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The channel, the host and the profile are shared by all cases, so what the case before
        // left is cleared first.
        channel.Posts.clear();
        host.Popups.clear();
        host.ConnectionPopups = 0;
        host.SignedIn = c.signedIn;
        user.TamriCoin = c.coins;
        // The refusal also carries a balance of 7. It must not be taken over, which the check on
        // the unchanged coins below would reveal.
        AnswerWith({{"Error", c.error}, {"UserTamriCoin", 7}});
        bool succeeded = false;
        user.BuyItem("SI02", [&] { succeeded = true; });
        EXPECT_EQ(channel.Posts.size(), c.posts);
        EXPECT_EQ(host.Popups, c.popups);
        EXPECT_EQ(host.ConnectionPopups, c.connectionPopups);
        EXPECT_FALSE(succeeded);
        EXPECT_EQ(user.TamriCoin, c.coins);
        EXPECT_FALSE(user.Storage.at("SI02").IsPurchased);
    }
    // An id the shop does not know is an error in the call, not a refusal, and so throws.
    EXPECT_THROW(user.BuyItem("XX99", nullptr), Tamri::DesignDataError);
}

TEST_F(UserDataTest, WearingAnItemTakesTheServersWholeSlotMap) {
    AnswerWith({{"Error", 0}, {"UserInventory", {{"StandNational", "SN03"}, {"Hat", "PT01"}}}});
    int succeeded = 0;
    user.ChangeInventory("SN03", [&] { ++succeeded; });
    EXPECT_EQ(channel.Posts.at(0).Type, "user.change_inventory");
    EXPECT_EQ(succeeded, 1);
    // Compared as a whole map: a slot the server does not name must be gone, not kept from before.
    EXPECT_EQ(user.Inventory,
              (std::map<ItemType, std::string>{{ItemType::Hat, "PT01"}, {ItemType::StandNational, "SN03"}}));
    EXPECT_EQ(Stored().Inventory, user.Inventory);

    AnswerWith({{"Error", 2507}});
    user.ChangeInventory("SN02", [&] { ++succeeded; });
    // A refusal shows its popup and leaves the count of successes at 1.
    EXPECT_EQ(host.Popups, std::vector<std::string>{"UserDoesntHaveItem"});
    EXPECT_EQ(succeeded, 1);
    host.SignedIn = false;
    user.ChangeInventory("SN02", nullptr);
    EXPECT_EQ(host.ConnectionPopups, 1);
    // The successful request and the refused one; the call without a sign-in added none.
    EXPECT_EQ(channel.Posts.size(), 2u);
}

TEST_F(UserDataTest, BuyingTheTopLifeLevelReportsItsAchievementAndIsSaved) {
    user.TamriCoin = 9000;
    // One level below the top, so that the answer's level 5 is the step that completes the
    // achievement.
    user.Upgrade[BlueprintType::Life].Level = 4;
    user.Upgrade[BlueprintType::Life].BlueprintAmount = 12;
    // The answer lists upgrades by their name, with the numeric type inside the entry.
    AnswerWith(
        {{"Error", 0},
         {"UserTamriCoin", 0},
         {"UserUpgrade", {{"Life", {{"Type", 3}, {"Level", 5}, {"BlueprintAmount", 0}, {"AlreadyObtain", true}}}}}});
    testsupport::LogCapture log;
    int succeeded = 0;
    user.BuyUpgrade(BlueprintType::Life, [&] { ++succeeded; });
    EXPECT_EQ(channel.Posts.at(0).Type, "transaction.buy_upgrade");
    EXPECT_EQ(channel.Posts.at(0).Data.dump(), R"({"Type":3})");
    EXPECT_EQ(succeeded, 1);
    EXPECT_EQ(user.Upgrade.at(BlueprintType::Life).Level, 5);
    EXPECT_EQ(user.TamriCoin, 0);
    // The achievement goes to the games service as a full 100 percent.
    EXPECT_EQ(playGames.AchievementProgress(Tamri::Const::ACHIEVEMENT_MAX_LIFE()), 100);
    EXPECT_TRUE(log.Contains("[ACHIEVEMENT] Report Progress:True"));
    EXPECT_EQ(Stored().Upgrade.at(BlueprintType::Life).Level, 5);

    // At the top the top row is asked for again; the server's answer decides.
    user.TamriCoin = 9000;
    // The first purchase left no coins and no blueprints. Both are filled up again, or the local
    // check would stop the call before the server could refuse it.
    user.Upgrade[BlueprintType::Life].BlueprintAmount = 12;
    AnswerWith({{"Error", 2003}});
    user.BuyUpgrade(BlueprintType::Life, [&] { ++succeeded; });
    EXPECT_EQ(channel.Posts.size(), 2u);
    EXPECT_EQ(host.Popups, std::vector<std::string>{"Shop/NotValidUpgrade"});
    EXPECT_EQ(succeeded, 1);
}

TEST_F(UserDataTest, AnUpgradeTheCoinsOrBlueprintsCannotCoverIsNotSent) {
    // Each pair is one lower on a different side, 999 coins against 1000 and 2 blueprints against
    // 3, so neither a sufficient balance nor enough blueprints alone may let the request out.
    for (const auto& [coins, blueprints] : std::vector<std::pair<int, int>>{{999, 3}, {1000, 2}}) {
        user.TamriCoin = coins;
        user.Upgrade[BlueprintType::Life].BlueprintAmount = blueprints;
        user.BuyUpgrade(BlueprintType::Life, nullptr);
    }
    EXPECT_TRUE(channel.Posts.empty());
    // The call ends silently; no popup explains what was lacking.
    EXPECT_TRUE(host.Popups.empty());
}

TEST_F(UserDataTest, ThePowerUpAchievementComesWithTheLastPowerUpOwned) {
    const std::string id = Tamri::Const::ACHIEVEMENT_MAX_POWERUP();
    // Prepares the server's answer to an unlock. It names just the bought upgrade, so the ones
    // unlocked earlier have to stay in the profile for the achievement at the end.
    auto answerUnlock = [&](BlueprintType type) {
        AnswerWith(
            {{"Error", 0},
             {"UserTamriCoin", 100},
             {"UserUpgrade",
              {{Tamri::EnumName(type),
                {{"Type", static_cast<int>(type)}, {"Level", 1}, {"BlueprintAmount", 0}, {"AlreadyObtain", true}}}}}});
    };
    user.TamriCoin = 5000;
    user.Upgrade[BlueprintType::LuckyDay].BlueprintAmount = 4;
    answerUnlock(BlueprintType::LuckyDay);
    user.BuyUpgrade(BlueprintType::LuckyDay, nullptr);
    EXPECT_TRUE(user.Upgrade.at(BlueprintType::LuckyDay).AlreadyObtain);
    // Counts calls instead of reading the progress, so a partial report would be noticed too.
    EXPECT_EQ(playGames.CountCalls(platform::DesktopPlayGames::CallKind::Progress, id),
              0);  // PatientCustomer still locked

    // The first answer set the balance to 100, so it is raised again for the second purchase.
    user.TamriCoin = 5000;
    user.Upgrade[BlueprintType::PatientCustomer].BlueprintAmount = 6;
    answerUnlock(BlueprintType::PatientCustomer);
    user.BuyUpgrade(BlueprintType::PatientCustomer, nullptr);
    // Freeze was owned from the start and LuckyDay came first, so PatientCustomer completes the
    // set.
    EXPECT_EQ(playGames.AchievementProgress(id), 100);
}

TEST_F(UserDataTest, GamesAreCountedOnlyAfterTheTutorial) {
    user.TutorialStatus = static_cast<int>(Enum::TutorialStatus::Intro);
    user.AddPlayGameCount();
    // A run played while the tutorial is still at Intro leaves the count at 0.
    EXPECT_EQ(user.PlayGameCount, 0);
    user.TutorialStatus = static_cast<int>(Enum::TutorialStatus::Done);
    user.AddPlayGameCount();
    EXPECT_EQ(user.PlayGameCount, 1);
    // AddPlayGameCount saves the profile itself; the test does not.
    EXPECT_EQ(Stored().PlayGameCount, 1);
}

TEST_F(UserDataTest, KnowsWhetherTheTutorialWasEverPlayed) {
    UserData fresh;
    EXPECT_TRUE(fresh.HasNeverPlayedTutorial());
    fresh.TutorialStatus = static_cast<int>(Enum::TutorialStatus::Intro);
    EXPECT_FALSE(fresh.HasNeverPlayedTutorial());
    // Intro lies between the two questions: the tutorial has been started but not finished, so
    // both answer no.
    EXPECT_FALSE(fresh.HasDoneTutorial());
    fresh.TutorialStatus = static_cast<int>(Enum::TutorialStatus::Done);
    EXPECT_TRUE(fresh.HasDoneTutorial());
}

}  // namespace
}  // namespace playertest
