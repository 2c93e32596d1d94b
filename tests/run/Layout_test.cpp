/*
 * Reads the restaurant's room layout from its JSON asset, builds the room from it and checks
 * tables and pool sizes. Broken copies of the same asset then have to fail with a message that
 * names the table or field.
 */
#include "RunFixture.h"
#include "data/DesignDataError.h"
#include "run/GroupBar.h"
#include "run/Poolers.h"

#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;
using runtest::AssetText;
using Tamri::DesignDataError;
using Tamri::Enum;
using Tamri::RoomLayout;

// Only DesignDataError is turned into text; any other exception escapes and fails the test. A
// build that succeeds gives "no error", which matches none of the expected messages.
std::string ErrorOf(const std::function<void()>& build) {
    try {
        build();
    } catch (const DesignDataError& e) {
        return e.what();
    }
    return "no error";
}

// Parses the asset afresh on each call, so one case's damage cannot reach the next.
std::string EditedLayout(const std::function<void(json&)>& edit) {
    json layout = json::parse(AssetText("scenes/Restaurant"));
    edit(layout);
    return layout.dump();
}

TEST(Layout, TheRoomHasItsTablesInTheirFixedOrder) {
    testsupport::Harness game;
    const auto layout = RoomLayout::FromJson(AssetText("scenes/Restaurant"));
    ASSERT_EQ(layout.Tables.size(), 7u);
    int small = 0, big = 0;
    for (const auto& table : layout.Tables) (table.Type == Enum::Table::Small ? small : big) += 1;
    EXPECT_GE(small, 3);
    EXPECT_GE(big, 3);
    Tamri::Restaurant* restaurant = Tamri::BuildRestaurant(nullptr, layout);
    ASSERT_EQ(restaurant->Tables.size(), 7u);
    for (size_t i = 0; i < layout.Tables.size(); ++i) {
        EXPECT_EQ(restaurant->GetTable(i)->Type, layout.Tables[i].Type);
        EXPECT_EQ(restaurant->GetTable(i)->GetTransform().Position(), layout.Tables[i].Position);
    }
    EXPECT_EQ(restaurant->GroupBarPooler->Count(), 7u);
    // One balloon for each possible customer: 4 small tables with 2 and 3 big ones with 4 make 20.
    // This also pins down the split that the checks above leave open.
    EXPECT_EQ(restaurant->BallonPooler->Count(), 4u * 2 + 3u * 4);  // every table full with its largest group
}

TEST(Layout, ABrokenLayoutNamesTheEntry) {
    testsupport::Harness game;
    const std::vector<std::pair<std::function<void()>, std::string>> cases = {
        {[] { RoomLayout::FromJson(EditedLayout([](json& j) { j.erase("door"); })); },
         "Restaurant layout: field 'door' is missing"},
        {[] { RoomLayout::FromJson(EditedLayout([](json& j) { j["tables"][2]["type"] = "Round"; })); },
         "Restaurant layout table 2: field 'type' has the unknown name 'Round'"},
        {[] { RoomLayout::FromJson(EditedLayout([](json& j) {
                  // A braced list of numbers becomes a JSON array, here a chair with two
                  // coordinates instead of three.
                  j["tables"][1]["chairs"][0] = {1, 2};
              })); },
         "Restaurant layout table 1: every chair must be a point [x, y, z]"},
        {[] { RoomLayout::FromJson(EditedLayout([](json& j) { j["tables"] = json::array(); })); },
         "Restaurant layout: the room has no tables"},
        {[] {
             // Both chairs are valid points, so what fails is the number of seats: table 0 has to
             // hold a group of 4.
             Tamri::BuildRestaurant(nullptr, RoomLayout::FromJson(EditedLayout([](json& j) {
                                        j["tables"][0]["chairs"] = {{0, 0, 0}, {1, 0, 0}};
                                    })));
         },
         "Restaurant layout table 0: 2 chairs cannot seat a group of 4"},
    };
    for (const auto& [build, expected] : cases) EXPECT_THAT(ErrorOf(build), ::testing::HasSubstr(expected));
}

}  // namespace
