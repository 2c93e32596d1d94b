// The daily and special achievements: drawing the daily set, counting events
// against the table's rows, the special one, and the day's renewal.
#include "PlayerFixture.h"
#include "data/DataStatic.h"
#include "data/DesignDataError.h"

#include <gtest/gtest.h>

#include <set>

namespace playertest {
namespace {

using Tamri::AchievementData;

// Gives each test a new player and ways to narrow the achievement table. Some tests use records of
// their own to look at the draw alone; those about saving use the player's record, which storage
// is compared with.
class AchievementDataTest : public PlayerFixture {
protected:
    Tamri::UserData& user = testsupport::NewPlayer();

    // Replaces the whole table. The named rows keep the default type, which the draw treats as
    // Normal, and one Special row is added so that a draw has something it must leave out.
    void SetNormalRows(std::vector<AchievementName> names) {
        auto& rows = Tamri::DataStatic::Instance()->StaticAchievement.dataArray;
        rows.clear();
        for (AchievementName name : names) rows.push_back({.achievementname = name, .amount = 3});
        rows.push_back({.achievementtype = AchievementType::Special, .achievementname = AchievementName::SpecialScore});
    }
    // A set forgets the order of the names, so this suits only checks on which achievements are
    // active.
    static std::set<AchievementName> Active(const AchievementData& record) {
        std::set<AchievementName> names;
        for (const auto& [name, count] : record.Progress) names.insert(name);
        return names;
    }
};

TEST_F(AchievementDataTest, TheDailySetIsFiveNormalAchievementsWithoutPowerUpsNotOwned) {
    std::set<AchievementName> seen;
    // The draw is random, so many rounds are needed before every permitted name can be expected to
    // have come up.
    for (int draw = 0; draw < 200; ++draw) {
        AchievementData record;
        record.Reset();
        EXPECT_EQ(record.Progress.size(), 5u);
        // Reset leaves the set without a day; ResetFull is what dates it.
        EXPECT_EQ(record.CurrentDay, -1);
        EXPECT_FALSE(record.SpecialReward);
        for (const auto& [name, count] : record.Progress) {
            EXPECT_EQ(count, 0);
            seen.insert(name);
        }
    }
    EXPECT_FALSE(seen.count(AchievementName::LuckyDay));
    EXPECT_FALSE(seen.count(AchievementName::PatientCustomer));
    EXPECT_FALSE(seen.count(AchievementName::SpecialCombo));
    // The count follows the design table: a Normal row added or removed there changes it.
    EXPECT_EQ(seen.size(), 12u);  // every other Normal row comes up, Freeze included
}

TEST_F(AchievementDataTest, SixRowsWithTwoFilteredGiveFourAndAnOwnedPowerUpJoins) {
    SetNormalRows({AchievementName::Customers, AchievementName::LuckyDay, AchievementName::Combo,
                   AchievementName::PatientCustomer, AchievementName::Freeze, AchievementName::Family});
    AchievementData record;
    record.Reset();
    // Only four candidates remain, fewer than the five places, so all are taken and the result
    // does not depend on chance.
    EXPECT_EQ(Active(record), (std::set<AchievementName>{AchievementName::Customers, AchievementName::Combo,
                                                         AchievementName::Freeze, AchievementName::Family}));
    user.Upgrade[BlueprintType::LuckyDay].AlreadyObtain = true;
    user.Upgrade[BlueprintType::PatientCustomer].AlreadyObtain = true;
    std::set<AchievementName> seen;
    for (int draw = 0; draw < 100; ++draw) {
        AchievementData again;
        again.Reset();
        // With both power-ups owned there are six candidates for five places. Each draw leaves one
        // out, hence the names are gathered over many draws.
        EXPECT_EQ(again.Progress.size(), 5u);
        for (const auto& [name, count] : again.Progress) seen.insert(name);
    }
    EXPECT_TRUE(seen.count(AchievementName::LuckyDay) && seen.count(AchievementName::PatientCustomer));
}

TEST_F(AchievementDataTest, CountsUpToTheAmountCompletesOnceAndSavesEachEvent) {
    testsupport::ActivateAchievement(AchievementName::Customers, 1, 3);
    AchievementData& record = *self->Achievement;
    // One event more than the amount of 3: the fourth must neither raise the count nor enter the
    // name in Completed again.
    for (int i = 0; i < 4; ++i) record.Add(AchievementName::Customers);
    EXPECT_EQ(record.Progress[AchievementName::Customers], 3);
    EXPECT_EQ(record.Completed, std::vector<AchievementName>{AchievementName::Customers});
    OpenStorage();
    // The test never saves by itself, so what is read back here was stored by Add.
    const auto stored = manager->LoadTable<AchievementData>();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->Progress.at(AchievementName::Customers), 3);
    EXPECT_EQ(stored->Completed, record.Completed);
}

TEST_F(AchievementDataTest, CountsOnlyWhenTheTestHoldsForTheRowsCompareValue) {
    testsupport::ActivateAchievement(AchievementName::Combo, 4, 10);
    testsupport::ActivateAchievement(AchievementName::SpecialScore, 1000, 1);
    AchievementData& record = *self->Achievement;
    // Makes a test that Add calls with the row's compare value. The row here holds 4, so a combo
    // of 5 is refused and a combo of 4 counts.
    auto comboIs = [](int combo) { return [combo](int compare) { return compare == combo; }; };
    record.Add(AchievementName::Combo, comboIs(5), true);
    record.Add(AchievementName::Combo, comboIs(4), true);
    EXPECT_EQ(record.Progress[AchievementName::Combo], 1);
    record.Add(
        AchievementName::SpecialScore, [](int compare) { return 999 >= compare; }, true);
    EXPECT_EQ(record.Progress[AchievementName::SpecialScore], 0);
    record.Add(
        AchievementName::SpecialScore, [](int compare) { return 1000 >= compare; }, true);
    // This score passes the test as well, but the row's amount is 1 and the count is already
    // there.
    record.Add(
        AchievementName::SpecialScore, [](int compare) { return 5000 >= compare; }, true);
    EXPECT_EQ(record.Progress[AchievementName::SpecialScore], 1);
}

TEST_F(AchievementDataTest, IgnoresInactiveNamesAndRefusesAnActiveOneWithoutItsRow) {
    AchievementData& record = *self->Achievement;
    record.Add(AchievementName::Family);
    EXPECT_TRUE(record.Progress.empty());
    EXPECT_FALSE(prefs->HasKey("Achievement"));  // nothing saved
    Tamri::DataStatic::Instance()->StaticAchievement.dataArray.clear();
    // The name has to be made active by hand, since Add ignores inactive names and would never
    // miss the row.
    record.Progress[AchievementName::Family] = 0;
    EXPECT_THROW(record.Add(AchievementName::Family), Tamri::DesignDataError);
}

TEST_F(AchievementDataTest, KeepsTheOrderInWhichAchievementsBecameActiveThroughStorage) {
    AchievementData& record = *self->Achievement;
    for (auto name : {AchievementName::ThrowFood, AchievementName::Couple, AchievementName::Combo}) {
        record.Progress[name] = 0;
    }
    // The names above were written straight into Progress, so this is the only call on the record
    // that can store them. It also adds the special achievement behind them.
    record.SetSpecialAchievement(AchievementName::SpecialScore, BlueprintType::Life);
    OpenStorage();
    const auto stored = manager->LoadTable<AchievementData>();
    ASSERT_TRUE(stored);
    std::vector<AchievementName> order;
    for (const auto& [name, count] : stored->Progress) order.push_back(name);
    EXPECT_EQ(order, (std::vector<AchievementName>{AchievementName::ThrowFood, AchievementName::Couple,
                                                   AchievementName::Combo, AchievementName::SpecialScore}));
    EXPECT_EQ(stored->SpecialReward, BlueprintType::Life);
    EXPECT_TRUE(stored->Claimed.empty());
}

TEST_F(AchievementDataTest, ResetFullDatesANewSetOnTheGameClocksUtcDay) {
    // 2026-12-31 23:30 UTC: day 365.
    self->CreateTime(1798759800000);
    AchievementData& record = *self->Achievement;
    // Leftovers of an earlier day are filled in first, so that the checks below show each of them
    // being cleared.
    record.Progress[AchievementName::Customers] = 7;
    record.Completed = {AchievementName::Customers};
    record.SpecialReward = BlueprintType::Food;
    record.ResetFull();
    EXPECT_EQ(record.CurrentDay, 365);
    EXPECT_EQ(record.Progress.size(), 5u);
    EXPECT_TRUE(record.Completed.empty());
    EXPECT_FALSE(record.SpecialReward);
    EXPECT_TRUE(prefs->HasKey("Achievement"));
}

}  // namespace
}  // namespace playertest
