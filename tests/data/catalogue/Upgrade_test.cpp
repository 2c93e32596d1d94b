/*
 * Checks the lookup of upgrade rows by kind and level on small tables built in memory. Row and
 * Table make the JSON, StaticUpgrade parses it, and the tests ask for the next purchase and the
 * highest level, including cases where no fitting row exists.
 */
#include "data/DesignDataError.h"
#include "data/StaticUpgrade.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;

// The price is passed in separately so that each row of a kind can be recognised by it; the name
// and description are mere fillers.
json Row(bool levelled, const char* type, int level, int price) {
    return {{"isupgrade", levelled}, {"blueprinttype", type}, {"level", level}, {"amount", level},
            {"price", price},        {"multiplier", 1.0},     {"name", "n"},    {"description", "d"}};
}

// Rows out of level order, so a lookup by position would pick the wrong one.
StaticUpgrade Table() {
    json rows = json::array(
        {Row(true, "Life", 2, 20), Row(true, "Life", 1, 10), Row(true, "Life", 3, 30), Row(false, "LuckyDay", 1, 500)});
    return StaticUpgrade::FromJson(json{{"dataArray", rows}}.dump());
}

// The level looked up is the held level plus one, but at most the highest in the table. For Life,
// 0 gives level 1 at price 10, 2 gives level 3 at 30, and 3 or 9 stay at level 3. LuckyDay has one
// level, so it gives its single row whatever is held.
TEST(Upgrade, TheNextPurchaseIsTheNextLevelClampedToTheTable) {
    const auto table = Table();
    struct Case {
        BlueprintType type;
        int profileLevel;
        int expectedPrice;
    };
    for (const Case& c : std::vector<Case>{{BlueprintType::Life, 0, 10},
                                           {BlueprintType::Life, 1, 20},
                                           {BlueprintType::Life, 2, 30},
                                           {BlueprintType::Life, 3, 30},
                                           {BlueprintType::Life, 9, 30},
                                           {BlueprintType::LuckyDay, 1, 500},
                                           {BlueprintType::LuckyDay, 4, 500}}) {
        EXPECT_EQ(table.NextPurchase(c.type, c.profileLevel).price, c.expectedPrice)
            << Tamri::EnumName(c.type) << " at level " << c.profileLevel;
    }
    EXPECT_EQ(table.MaxLevel(BlueprintType::Life), 3);
    EXPECT_EQ(table.MaxLevel(BlueprintType::LuckyDay), 1);
}

TEST(Upgrade, AKindWithoutRowsOrALevelWithoutARowIsAnError) {
    const auto table = Table();
    EXPECT_THROW(table.NextPurchase(BlueprintType::Food, 1), Tamri::DesignDataError);
    EXPECT_THROW(table.MaxLevel(BlueprintType::Freeze), Tamri::DesignDataError);
    // Holding level 1 asks for level 2. The highest level is 3, so the clamp does not help, and
    // the hole must throw rather than jump to level 3.
    json rows = json::array({Row(true, "Food", 1, 0), Row(true, "Food", 3, 0)});
    const auto gap = StaticUpgrade::FromJson(json{{"dataArray", rows}}.dump());
    EXPECT_THROW(gap.NextPurchase(BlueprintType::Food, 1), Tamri::DesignDataError);
}

}  // namespace
