/*
 * Checks how the tuning tables are read, refused and looked up. Most cases parse a shipped asset,
 * change one value in its JSON and hand the text to the table's own FromJson, so a failure can be
 * pinned on that one change. Others build small stage and group tables with Tables, install them
 * through SetRunTables and read them back with Stage, GroupRow and SynchronizeMeta. The fixture
 * shares one harness, the DataStatic instance and a base record parsed from its asset. The level
 * lookups need tables in place first, by SetRunTables or by the asynchronous load.
 */
#include "RunFixture.h"
#include "data/DesignDataError.h"
#include "platform/assets/AssetManager.h"
#include "platform/core/Random.h"
#include "run/RunPrefabs.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <set>

namespace {

using nlohmann::json;
using runtest::AssetText;
using Tamri::DataStatic;
using Tamri::DesignDataError;

json Asset(const std::string& address) { return json::parse(AssetText(address)); }

// Each call parses the asset afresh, so one case's edit cannot leak into the next. The result goes
// back to text because the loaders take text, which puts the edited table through the same parsing
// as the real one.
std::string Edited(const std::string& address, const std::function<void(json&)>& edit) {
    json j = Asset(address);
    edit(j);
    return j.dump();
}

// Turns a load into a string to match against. A load that succeeds gives "no error", which then
// shows up in the failed match. An exception of another type is not caught here and fails the test
// by itself.
std::string ErrorOf(const std::function<void()>& load) {
    try {
        load();
    } catch (const DesignDataError& e) {
        return e.what();
    }
    return "no error";
}

// A stage table of `levels` rows and group rows for the given types at every level.
std::pair<StaticStage, StaticGroup> Tables(int levels, const std::vector<GroupType>& types) {
    // The first row of the real asset serves as the template, so the generated rows hold sound
    // values in all fields and differ from each other only in their stage number.
    json stage = Asset("StaticStage");
    json rows = json::array();
    for (int level = 1; level <= levels; ++level) {
        json row = stage["dataArray"][0];
        row["stage"] = level;
        rows.push_back(row);
    }
    stage["dataArray"] = rows;
    json group = {{"dataArray", json::array()}};
    for (int level = 1; level <= levels; ++level) {
        for (GroupType type : types) {
            // waittime rises with the level so that a test can tell whose row it got: level 10
            // gives 100. Rows run by level, then by type, so with two types level 3 fills rows 5
            // and 6.
            group["dataArray"].push_back({{"stage", level},
                                          {"grouptype", Tamri::EnumName(type)},
                                          {"waittime", 10 * level},
                                          {"eattime", 2},
                                          {"spawncount", 1}});
        }
    }
    // Both tables pass through FromJson and its checks on a single table. Checks that compare the
    // two tables come later, in SetRunTables.
    return {StaticStage::FromJson(stage.dump()), StaticGroup::FromJson(group.dump())};
}

struct TuningData : ::testing::Test {
    // Members are initialized in the order they are declared, so the harness exists before the
    // instance is asked for and the base asset is read.
    testsupport::Harness game;
    DataStatic* data = DataStatic::Instance();
    RestaurantBaseData base = RestaurantBaseData::FromJson(AssetText("RestaurantBaseData"));
};

TEST_F(TuningData, TheBuildsTablesLoadByAddressAndSelectLevelOne) {
    Tamri::RunPrefabs::Register();  // the catalogue's looks are built by code
    auto* assets = platform::GameObject::Create("assets")->AddComponent<platform::AssetManager>();
    // InitializeAsync is a routine that moves on as the game steps, so the test has to step frames
    // before it can look at the result.
    data->StartRoutine(data->InitializeAsync(*assets));
    // An ASSERT, because the lookups below need the loaded tables.
    ASSERT_TRUE(game.StepUntil([&] { return data->IsInitialized(); }, 1.0));
    EXPECT_EQ(data->Stage().stage, 1);
    // GroupMeta is keyed by group type, so five entries mean that five different types have a row
    // at level one.
    EXPECT_EQ(data->GroupMeta.size(), 5u);
    EXPECT_EQ(data->RestaurantBaseData.GetGroupScore(GroupType::Family), 160);
}

TEST_F(TuningData, AMissingTableStopsTheLoadWithItsErrorAndKeepsTheTablesBefore) {
    platform::AssetSource empty;  // no index: nothing can be loaded
    auto* assets = platform::GameObject::Create("assets")->AddComponent<platform::AssetManager>(empty);
    // The capture has to exist before the routine starts, or a message logged on its first step
    // would be missed.
    testsupport::LogCapture logs;
    data->StartRoutine(data->InitializeAsync(*assets));
    // A failed load gives no finished state to wait for, so a set number of frames is stepped
    // instead.
    game.StepFrames(5);
    EXPECT_FALSE(data->IsRunTablesLoaded());
    EXPECT_TRUE(logs.Contains("GameInitData: the asset could not be loaded"));
    EXPECT_EQ(data->StageMeta, nullptr);
}

TEST_F(TuningData, TheStagesRiseFromGentleToHard) {
    const auto stage = StaticStage::FromJson(AssetText("StaticStage"));
    const auto group = StaticGroup::FromJson(AssetText("StaticGroup"));
    ASSERT_GE(stage.dataArray.size(), 10u);
    std::map<int, int> groups, members;
    std::map<std::pair<int, GroupType>, int> patience;
    for (const auto& row : group.dataArray) {
        // Spawn counts are summed over the types of a level, while patience is kept for each type
        // apart.
        groups[row.stage] += row.spawncount;
        patience[{row.stage, row.grouptype}] = row.waittime;
    }
    // Starts at 1 because each row is compared with the one before it. Equal values pass, so a
    // value may stay level from one stage to the next but not turn back.
    for (size_t i = 1; i < stage.dataArray.size(); ++i) {
        const auto& before = stage.dataArray[i - 1];
        const auto& now = stage.dataArray[i];
        SCOPED_TRACE("stage " + std::to_string(now.stage));
        EXPECT_LE(now.groupspawnseconds, before.groupspawnseconds);
        EXPECT_LE(now.obstacledelayseconds, before.obstacledelayseconds);
        EXPECT_GE(now.playerspeed, before.playerspeed);
        EXPECT_GE(groups[now.stage], groups[before.stage]);
        for (const auto& [type, name] : Tamri::EnumValues<GroupType>()) {
            // operator[] gives 0 for a type without a row. A type that first appears at a later
            // level therefore fails here, since a waittime of 10 is not at most 0.
            EXPECT_LE((patience[{now.stage, type}]), (patience[{before.stage, type}])) << name;
        }
    }
    // More patience left never lowers the drop chance.
    for (const auto& row : stage.dataArray) {
        // Read from back to front the chances must not fall, so from front to back they must not
        // rise: {0.4, 0.3, 0.3, 0.1} passes and {0.3, 0.4, 0.2, 0.1} does not.
        EXPECT_TRUE(std::is_sorted(row.blueprintspawnchance.rbegin(), row.blueprintspawnchance.rend()));
    }
}

TEST_F(TuningData, BrokenTablesNameTheTableAndTheRow) {
    // Messages count rows from 1 while the JSON index starts at 0, so an edit at dataArray[1] is
    // reported as row 2. The expected text need only be a part of the message.
    const std::vector<std::pair<std::function<void()>, std::string>> cases = {
        {[] { StaticStage::FromJson("{ not json"); }, "StaticStage: not valid JSON"},
        {[] { StaticStage::FromJson("{}"); }, "StaticStage: the table has no rows"},
        {[] {
             StaticStage::FromJson(Edited("StaticStage", [](json& j) { j["dataArray"][0].erase("cookingseconds"); }));
         },
         "StaticStage row 1: field 'cookingseconds' is missing"},
        {[] {
             StaticStage::FromJson(
                 Edited("StaticStage", [](json& j) { j["dataArray"][1]["blueprintspawnchance"].erase(0); }));
         },
         "StaticStage row 2: blueprintspawnchance holds 3 entries, 4 expected"},
        {[] {
             StaticStage::FromJson(Edited("StaticStage", [](json& j) {
                 // The two numbers become a JSON array of length 2, so the type is right and only
                 // the length is refused.
                 j["dataArray"][2]["powerupdurationseconds"] = {5, 5};
             }));
         },
         "StaticStage row 3: powerupdurationseconds holds 2 entries"},
        {[] { StaticStage::FromJson(Edited("StaticStage", [](json& j) { j["dataArray"][1]["stage"] = 1; })); },
         "StaticStage row 2: stage 1 already has row 1"},
        {[] { StaticStage::FromJson(Edited("StaticStage", [](json& j) { j["dataArray"][1]["stage"] = 40; })); },
         "StaticStage row 2: stage 40 is outside 1 to 12"},
        {[] {
             // Type and length stay right, so this case gets as far as the range check on the
             // entries.
             StaticStage::FromJson(
                 Edited("StaticStage", [](json& j) { j["dataArray"][0]["blueprintspawnchance"][0] = 1.5; }));
         },
         "StaticStage row 1: blueprintspawnchance entries must lie in [0, 1]"},
        {[] { StaticStage::FromJson(Edited("StaticStage", [](json& j) { j["dataArray"][0]["stage"] = "1"; })); },
         "StaticStage row 1: field 'stage' must be a whole number"},
        {[] {
             // grouptype can be given by name or by number. This case covers an unknown name, the
             // next one an unknown number, and the two have different messages.
             StaticGroup::FromJson(Edited("StaticGroup", [](json& j) { j["dataArray"][0]["grouptype"] = "Grandma"; }));
         },
         "StaticGroup row 1: field 'grouptype' has the unknown name 'Grandma'"},
        {[] { StaticGroup::FromJson(Edited("StaticGroup", [](json& j) { j["dataArray"][3]["grouptype"] = 9; })); },
         "StaticGroup row 4: field 'grouptype' has the unknown value 9"},
        {[] { StaticGroup::FromJson(Edited("StaticGroup", [](json& j) { j["dataArray"][4]["waittime"] = 0; })); },
         "StaticGroup row 5: waittime must be at least 1"},
        {[] { RestaurantBaseData::FromJson(Edited("RestaurantBaseData", [](json& j) { j["BaseScores"].erase(4); })); },
         "RestaurantBaseData: BaseScores has no entry for Family"},
        {[] {
             // ComboMax stays at 8 while the list shrinks to 7. The expected length comes from
             // that field, so the two have to change together.
             RestaurantBaseData::FromJson(
                 Edited("RestaurantBaseData", [](json& j) { j["ComboScoreMultipliers"].erase(0); }));
         },
         "RestaurantBaseData: ComboScoreMultipliers holds 7 entries, ComboMax (8) expected"},
        {[] {
             // The chances are cumulative, so with a last threshold of 0.9 a draw of 0.95 would
             // match no entry.
             RestaurantBaseData::FromJson(
                 Edited("RestaurantBaseData", [](json& j) { j["BlueprintTypeChances"][3]["Chance"] = 0.9; }));
         },
         "the last Chance of BlueprintTypeChances must be at least 1"},
        {[] {
             // Freeze is a real BlueprintType name and parses, so it takes a check of its own to
             // keep it out of the drops.
             RestaurantBaseData::FromJson(
                 Edited("RestaurantBaseData", [](json& j) { j["BlueprintTypeChances"][1]["Type"] = "Freeze"; }));
         },
         "RestaurantBaseData BlueprintTypeChances entry 2: Freeze is not a blueprint a group can drop"},
        {[] {
             // Entry 1 ends at 0.25. An entry 2 ending at 0.1 would leave no draw that could reach
             // it.
             RestaurantBaseData::FromJson(
                 Edited("RestaurantBaseData", [](json& j) { j["BlueprintTypeChances"][1]["Chance"] = 0.1; }));
         },
         "BlueprintTypeChances entry 2: Chance is a cumulative threshold"},
        {[] {
             RestaurantBaseData::FromJson(Edited("RestaurantBaseData", [](json& j) {
                 j["ScoreMultipliers"] = {1, 2, 3};
             }));
         },
         "RestaurantBaseData: ScoreMultipliers holds 3 entries, 4 expected"},
    };
    for (const auto& [load, expected] : cases) {
        // An EXPECT lets the remaining cases run after one has failed.
        EXPECT_THAT(ErrorOf(load), ::testing::HasSubstr(expected));
    }
}

// A value outside its sound range would let the run play on wrongly without a word.
TEST_F(TuningData, TuningValuesOutsideTheirRangeNameTheRecordAndTheField) {
    // Zero is tried on fields that must be above 0, such as speeds and intervals. Scores and
    // multipliers that are tried with a negative value say nothing here about zero. List entries
    // count from 1 in the messages, so index 2 is entry 3.
    const std::vector<std::pair<std::function<void(json&)>, std::string>> cases = {
        {[](json& j) { j["PlayerBaseSpeed"] = 0; }, "RestaurantBaseData: PlayerBaseSpeed is 0; it must be above 0"},
        {[](json& j) { j["PlayerBaseSpeed"] = -2.5; }, "RestaurantBaseData: PlayerBaseSpeed is -2.5"},
        {[](json& j) { j["ObstacleMultiplierSpeed"][2] = 0; }, "ObstacleMultiplierSpeed entry 3 is 0; it must be above 0"},
        {[](json& j) { j["ScoreMultipliers"][0] = -1; }, "ScoreMultipliers entry 1 is -1"},
        {[](json& j) { j["ComboScoreMultipliers"][7] = -0.5; }, "ComboScoreMultipliers entry 8"},
        {[](json& j) { j["BaseScores"][2]["Score"] = -80; }, "BaseScores for Couple must not be negative"},
        {[](json& j) { j["ComboMaxSeconds"] = 0; }, "ComboMaxSeconds is 0"},
        {[](json& j) { j["FoodShiftChance"] = 1.5; }, "FoodShiftChance is 1.5; it must lie in [0, 1]"},
        {[](json& j) { j["LuckyDayChanceIncrease"] = -0.1; }, "LuckyDayChanceIncrease"},
        {[](json& j) { j["CoinMultiplier"] = -0.1; }, "CoinMultiplier"},
        {[](json& j) { j["GroupDelaySeconds"] = -3; }, "GroupDelaySeconds is -3"},
        {[](json& j) { j["MainMenuObstacleSpawnSeconds"] = 0; }, "MainMenuObstacleSpawnSeconds is 0"},
    };
    for (const auto& [edit, expected] : cases) {
        // The lambda holds edit by reference, which is sound because ErrorOf runs it before the
        // loop moves on.
        EXPECT_THAT(ErrorOf([&] { RestaurantBaseData::FromJson(Edited("RestaurantBaseData", edit)); }),
                    ::testing::HasSubstr(expected));
    }
}

TEST_F(TuningData, GroupRowsMustCoverEveryLevelOfTheStageTable) {
    auto [stage, group] = Tables(12, {GroupType::TeenBoy, GroupType::Family});
    // Good tables go in first, so that the refused calls below have something to leave untouched.
    data->SetRunTables(base, stage, group);
    auto beyond = group;
    // The third value is waittime. Twelve levels of two types make 24 rows, so this one is row 25.
    beyond.dataArray.push_back({13, GroupType::TeenBoy, 10, 2, 1});
    EXPECT_THAT(ErrorOf([&] { data->SetRunTables(base, stage, beyond); }),
                ::testing::HasSubstr("StaticGroup row 25: stage 13 is beyond the stage table's 12 levels"));
    auto gap = group;
    // Removes a single row. TeenBoy still covers level 3, so the check must work by type and not
    // merely ask whether the level has some row.
    std::erase_if(gap.dataArray, [](const auto& row) { return row.stage == 3 && row.grouptype == GroupType::Family; });
    EXPECT_THAT(ErrorOf([&] { data->SetRunTables(base, stage, gap); }),
                ::testing::HasSubstr("StaticGroup: level 3 has no row for Family, which has a row from level 1 on"));
    // A failed check keeps the tables in use.
    EXPECT_EQ(data->StaticGroup.dataArray.size(), 24u);
    EXPECT_EQ(data->Stage().stage, 1);
}

TEST_F(TuningData, SynchronizeMetaClampsToTheStageTable) {
    auto [stage, group] = Tables(10, {GroupType::TeenBoy, GroupType::Couple});
    data->SetRunTables(base, stage, group);
    // Level 10 is the last row, and 11 and 50 fall back to it. Its waittime of 10 * 10 = 100
    // proves that the group rows are clamped along with the stage.
    for (int level : {10, 11, 50}) {
        data->SynchronizeMeta(level);
        EXPECT_EQ(data->Stage().stage, 10);
        EXPECT_EQ(data->GroupRow(GroupType::Couple).waittime, 100);
    }
    data->SynchronizeMeta(0);
    EXPECT_EQ(data->Stage().stage, 1);
    data->SynchronizeMeta(3);
    // After levels 10, 1 and 3 there are still two entries, so the map holds the selected level's
    // rows and does not pile up.
    EXPECT_EQ(data->GroupMeta.size(), 2u);
    EXPECT_TRUE(data->GroupMeta.contains(GroupType::TeenBoy) && data->GroupMeta.contains(GroupType::Couple));
    // Asking for a type without a row throws instead of handing out an empty one.
    EXPECT_THROW(data->GroupRow(GroupType::Family), DesignDataError);
}

TEST_F(TuningData, ALaterGroupRowOfTheSameTypeReplacesTheEarlierOne) {
    auto [stage, group] = Tables(2, {GroupType::Couple});
    // Tables already gave Couple a level 1 row with waittime 10. This second row for the same
    // level and type is accepted, not refused as a duplicate stage would be.
    group.dataArray.push_back({1, GroupType::Couple, 99, 2, 4});
    // Also selects level 1, so GroupRow works without a call to SynchronizeMeta.
    data->SetRunTables(base, stage, group);
    EXPECT_EQ(data->GroupRow(GroupType::Couple).waittime, 99);
}

TEST_F(TuningData, LookupsUseStrictThresholds) {
    // Four different factors, so the result tells which slot was picked.
    base.ScoreMultipliers = {4, 3, 2, 1};
    // A bar must be above a threshold to earn its factor: 0.76 gives 4 but 0.75 gives 3. The
    // values 0.75, 0.5 and 0.25 are exact as floats, so they test the boundary itself.
    for (const auto& [bar, factor] : std::vector<std::pair<float, float>>{
             {1.0f, 4}, {0.76f, 4}, {0.75f, 3}, {0.51f, 3}, {0.5f, 2}, {0.25f, 1}, {0.0f, 1}}) {
        EXPECT_EQ(base.GetScoreMultiplier(bar), factor) << bar;
    }
    base.ComboScoreMultipliers = {1, 2, 3, 4, 5, 6, 7, 8};
    // Combo n reads entry n - 1, and 0 shares the first entry with 1. Combo 8 is the last one
    // covered, and 9 throws below.
    for (const auto& [combo, factor] : std::vector<std::pair<int, float>>{{0, 1}, {1, 1}, {2, 2}, {8, 8}}) {
        EXPECT_EQ(base.GetComboScoreMultiplier(combo), factor) << combo;
    }
    EXPECT_THROW(base.GetComboScoreMultiplier(9), DesignDataError);
    EXPECT_THROW(RestaurantBaseData{}.GetGroupScore(GroupType::Couple), DesignDataError);
}

TEST_F(TuningData, BlueprintDrawsFollowTheCumulativeThresholds) {
    std::map<BlueprintType, int> drawn;
    // Each type should come up about 5000 times, and the tolerance of 0.02 allows 400 either way,
    // more than six standard deviations. Shares between 0.23 and 0.27 can only add up to 1 with
    // exactly four types, so a type that was not drawn would be noticed too.
    for (int i = 0; i < 20000; ++i) ++drawn[base.GetRandomBlueprint().Type];
    // Thresholds 0.25, 0.5, 0.75, 1.0: a quarter each.
    for (const auto& [type, count] : drawn) EXPECT_NEAR(count / 20000.0, 0.25, 0.02) << Tamri::EnumName(type);
    EXPECT_FALSE(drawn.contains(BlueprintType::Freeze));
    RestaurantBaseData shortOfOne;
    // Set directly on the record, since FromJson refuses a last chance below 1. Only about one
    // draw in a thousand falls under 0.001, so 100 draws in a row without a throw are out of the
    // question in practice.
    shortOfOne.BlueprintTypeChances = {{BlueprintType::Life, 0.001f}};
    EXPECT_THROW(
        {
            for (int i = 0; i < 100; ++i) shortOfOne.GetRandomBlueprint();
        },
        DesignDataError);
}

TEST_F(TuningData, ANewBaseRecordHasTheDefaults) {
    // Built without JSON, so these values come from the record itself.
    const RestaurantBaseData fresh;
    EXPECT_EQ(fresh.ObstacleMultiplierSpeed, (std::vector<float>{0.25f, 0.45f, 1.0f, 0.75f}));
    EXPECT_EQ(fresh.ComboMaxSeconds, 6);
    EXPECT_EQ(fresh.ComboMax, 8);
    EXPECT_FLOAT_EQ(fresh.GroupBarIncreaseMultiplier, 0.2f);
    EXPECT_FLOAT_EQ(fresh.PowerUpMultiplier, 0.08f);
    EXPECT_EQ(fresh.MaxPowerUp, 150);
    EXPECT_FLOAT_EQ(fresh.CoinMultiplier, 0.1f);
    EXPECT_EQ(fresh.CountdownDoubleCoinSeconds, 5);
    EXPECT_FLOAT_EQ(fresh.LuckyDayChanceIncrease, 0.02f);
    EXPECT_FLOAT_EQ(fresh.FoodShiftChance, 0.05f);
    EXPECT_EQ(fresh.GroupDelaySeconds, 3);
    EXPECT_FLOAT_EQ(fresh.PlayerBaseSpeed, 18);
    EXPECT_EQ(fresh.MainMenuObstacleSpawnSeconds, 5);
    // A field the asset leaves out keeps its default.
    const auto partial = RestaurantBaseData::FromJson(Edited("RestaurantBaseData", [](json& j) {
        // Leaving out these fields is allowed, unlike a missing field in a stage row, which is an
        // error. The list must come back with its four default entries and not empty.
        j.erase("ComboMaxSeconds");
        j.erase("PlayerBaseSpeed");
        j.erase("ObstacleMultiplierSpeed");
    }));
    EXPECT_EQ(partial.ComboMaxSeconds, 6);
    EXPECT_FLOAT_EQ(partial.PlayerBaseSpeed, 18);
    EXPECT_EQ(partial.ObstacleMultiplierSpeed.size(), 4u);
}

}  // namespace
