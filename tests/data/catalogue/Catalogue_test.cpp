/*
 * Checks the shipped design tables and texts, and checks that the catalogue check reports damage.
 * The first tests read shipped files directly and pin down facts about their content, such as item
 * counts, rising prices and tutorial texts, so a change of design data may need a change here. The
 * last test breaks one thing at a time in a scratch copy, runs the whole check on it and compares
 * the first fault reported with the expected wording.
 */
#include "CatalogueFixture.h"
#include "data/CatalogueFiles.h"
#include "data/Const.h"
#include "data/DesignDataError.h"
#include "data/GameInitData.h"
#include "data/LocalizationTable.h"
#include "data/StaticShop.h"
#include "data/StaticUpgrade.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

using cataloguetest::CatalogueCopy;
using cataloguetest::ShippedText;
using nlohmann::json;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// One fault per line, so comparing with an empty string prints the full list of faults when a
// check fails.
std::string Joined(const std::vector<std::string>& faults) {
    std::string all;
    for (const auto& fault : faults) all += fault + "\n";
    return all;
}

TEST(Catalogue, TheShippedTablesAndTextsPassEveryCheck) {
    // The source must accept its root first; without that assertion a wrong folder would show up
    // as a heap of missing tables.
    platform::AssetSource source;
    ASSERT_TRUE(source.SetRoot(PLATE_TEST_ASSETS));
    EXPECT_EQ(Joined(Tamri::CheckCatalogueFiles(source)), "");
}

TEST(Catalogue, TheShippedShopHasFourItemsASlotAndOneFreeStandASide) {
    const auto shop = StaticShop::FromJson(ShippedText("data/StaticShop.json"));
    // Counting relies on operator[] starting a new slot at zero, so a slot with no rows compares
    // as 0 instead of throwing.
    std::map<ItemType, int> items, free;
    for (const auto& row : shop.dataArray) {
        ++items[row.itemtype];
        if (row.price == 0) ++free[row.itemtype];
    }
    for (ItemType slot :
         {ItemType::Hat, ItemType::Dress, ItemType::Shoes, ItemType::Table, ItemType::Floor, ItemType::Wall}) {
        EXPECT_GE(items[slot], 4) << Tamri::EnumName(slot);
    }
    EXPECT_EQ(items[ItemType::StandNational], 3);
    EXPECT_EQ(items[ItemType::StandInternational], 3);
    EXPECT_EQ(free[ItemType::StandNational], 1);
    EXPECT_EQ(free[ItemType::StandInternational], 1);
}

// NextPurchase takes the level already held and returns the row above it, so 0 asks for level 1.
// In the loop, level 2 compares NextPurchase(type, 1), the level 2 row, with NextPurchase(type,
// 0), the level 1 row. Price, amount and multiplier must each rise strictly from level to level.
TEST(Catalogue, TheLevelledUpgradesStartAtThreeLivesAndPlainScoreAndCostMorePerLevel) {
    const auto upgrade = StaticUpgrade::FromJson(ShippedText("data/StaticUpgrade.json"));
    EXPECT_EQ(upgrade.NextPurchase(BlueprintType::Life, 0).multiplier, 3.0f);
    EXPECT_EQ(upgrade.NextPurchase(BlueprintType::Food, 0).multiplier, 1.0f);
    for (BlueprintType type : {BlueprintType::Life, BlueprintType::Food}) {
        ASSERT_EQ(upgrade.MaxLevel(type), 5);
        for (int level = 2; level <= 5; ++level) {
            const auto& row = upgrade.NextPurchase(type, level - 1);
            const auto& before = upgrade.NextPurchase(type, level - 2);
            EXPECT_GT(row.price, before.price) << Tamri::EnumName(type) << " level " << level;
            EXPECT_GT(row.amount, before.amount) << Tamri::EnumName(type) << " level " << level;
            EXPECT_GT(row.multiplier, before.multiplier) << Tamri::EnumName(type) << " level " << level;
        }
    }
    // Freeze has a single level, which costs nothing.
    EXPECT_EQ(upgrade.NextPurchase(BlueprintType::Freeze, 1).price, 0);
}

// Both lists are compared element by element and in order, so adding, dropping or moving a step in
// the data fails here until the numbers are updated too.
TEST(Catalogue, TheTutorialHasItsFourSectionsAndExcludesEveryTriggeredStep) {
    const auto init = Tamri::GameInitData::FromJson(ShippedText("data/GameInitData.json"));
    EXPECT_THAT(init.TutorialSectionStep, ElementsAre(39, 14, 3, 1));
    EXPECT_THAT(init.TutorialExcludeStepArray,
                ElementsAre(2006, 2007, 2008, 2009, 2010, 2011, 2013, 2014, 2015, 2018, 2020, 2021, 2022, 2023, 2024,
                            2025, 2030, 2035, 2036, 2037, 2038));
    EXPECT_EQ(init.GetAudioType(Tamri::Enum::Sound::MainBGM), Tamri::Enum::AudioSource::BGM);
    EXPECT_EQ(init.GetAudioType(Tamri::Enum::Sound::ClickButton), Tamri::Enum::AudioSource::OneShot);
}

// Step numbers are built from the section lengths: the section at index i starts at (i + 2) * 1000
// + 1, so the 39 steps of the first run from 2001 to 2039 and the last section is 5001 alone. An
// empty answer from LanguagesWithout means both loaded languages have the key.
TEST(Catalogue, EveryTutorialStepWithABoxHasItsTextForPhonesAndTelevisionsInBothLanguages) {
    const auto init = Tamri::GameInitData::FromJson(ShippedText("data/GameInitData.json"));
    Tamri::LocalizationTable texts;
    texts.AddLanguage(ShippedText("localization/English.json"), "English");
    texts.AddLanguage(ShippedText("localization/Indonesian.json"), "Indonesian");
    // The story opens the intro, 2036 only watches the frozen obstacle pass, 5001 does nothing.
    const std::set<int> withoutBox{2001, 2036, 5001};
    int steps = 0;
    for (size_t i = 0; i < init.TutorialSectionStep.size(); ++i) {
        for (int pace = 1; pace <= init.TutorialSectionStep[i]; ++pace) {
            const int step = static_cast<int>(i + 2) * 1000 + pace;
            if (withoutBox.contains(step)) continue;
            ++steps;
            for (const char* device : {"Mobile", "TV"}) {
                const std::string key = "Tutorial/" + std::string(device) + "/" + std::to_string(step);
                EXPECT_TRUE(texts.LanguagesWithout(key).empty()) << key;
            }
        }
    }
    // Guards against a loop that skips too much. The first three sections have 56 steps, less 2001
    // and 2036, which makes 54; the single step of the fourth section is left out of the sum
    // because 5001 is skipped as well.
    EXPECT_EQ(steps, 39 + 14 + 3 - 2);
}

// One way to damage a copy, with a part of the message that must come first in the check's answer.
// The name only labels the trace when a case fails.
struct Breakage {
    const char* name;
    std::function<void(CatalogueCopy&)> breakIt;
    const char* fault;
};

// The rows are passed by reference into the parsed document, so changes made by the callback are
// what Edit writes back.
void EditRows(CatalogueCopy& copy, const std::string& table, const std::function<void(json&)>& edit) {
    copy.Edit("data/" + table + ".json", [&](json& j) { edit(j["dataArray"]); });
}

TEST(Catalogue, EachBrokenFileIsOneFaultNamingTheTableTheRowAndTheRule) {
    // Row indexes here count from 0 while the messages count from 1, so rows[1] is reported as row
    // 2. The indexes depend on the order of the shipped tables: rows[1] of the shop is PT02, a hat
    // with a price, and making it free adds a second free hat. Moving shipped rows means adjusting
    // these cases.
    const std::vector<Breakage> cases{
        {"missing table", [](CatalogueCopy& c) { c.Remove("data/StaticUpgrade.json"); },
         "StaticUpgrade: the asset could not be loaded"},
        {"wrong id prefix",
         [](CatalogueCopy& c) { EditRows(c, "StaticShop", [](json& rows) { rows[1]["itemtype"] = "Dress"; }); },
         "StaticShop row 2 (PT02): the id's prefix names the slot Hat but itemtype is Dress"},
        {"unknown prefix",
         [](CatalogueCopy& c) { EditRows(c, "StaticShop", [](json& rows) { rows[1]["itemid"] = "XX02"; }); },
         "StaticShop row 2 (XX02): the id's prefix 'XX' names no slot"},
        {"stand id outside the dishes",
         [](CatalogueCopy& c) { EditRows(c, "StaticShop", [](json& rows) { rows[15]["itemid"] = "SN09"; }); },
         "a stand item must be one of the six dishes' ids"},
        {"two free items in a slot",
         [](CatalogueCopy& c) { EditRows(c, "StaticShop", [](json& rows) { rows[1]["price"] = 0; }); },
         "StaticShop: the slot Hat has 2 free items; exactly one is needed"},
        {"gap in upgrade levels",
         [](CatalogueCopy& c) {
             // The row is found by its content, not its position. Taking out level 3 while 4 and 5
             // stay leaves a hole; taking out level 5 would only make a shorter table.
             EditRows(c, "StaticUpgrade", [](json& rows) {
                 for (size_t i = 0; i < rows.size(); ++i) {
                     if (rows[i]["blueprinttype"] == "Life" && rows[i]["level"] == 3) rows.erase(i);
                 }
             });
         },
         "StaticUpgrade Life: level 3 is missing (levels run 1 ... 5 without gaps)"},
        {"Freeze with a price",
         [](CatalogueCopy& c) { EditRows(c, "StaticUpgrade", [](json& rows) { rows[0]["price"] = 100; }); },
         "StaticUpgrade row 1 (Freeze): Freeze is owned by every new player"},
        {"unknown key",
         [](CatalogueCopy& c) { EditRows(c, "StaticShop", [](json& rows) { rows[0]["name"] = "Shop/Item/Nope"; }); },
         "StaticShop row 1 (PT01): the text key 'Shop/Item/Nope' has no English translation"},
        {"key in one language only",
         [](CatalogueCopy& c) {
             // The key is added to English only, so the fault falls on Indonesian, the language
             // that now lacks it.
             c.Edit("localization/English.json", [](json& j) { j["Texts"]["Menu/Extra"] = "Extra"; });
         },
         "Localization Indonesian: the key 'Menu/Extra' is missing"},
        {"unknown achievement name",
         [](CatalogueCopy& c) {
             // The name is read as one of a fixed set, so the fault is raised while the row is
             // parsed and names the field instead of an id.
             EditRows(c, "StaticAchievement", [](json& rows) { rows[0]["achievementname"] = "Juggling"; });
         },
         "StaticAchievement row 1: field 'achievementname' has the unknown name 'Juggling'"},
        {"reward odds short of 1",
         [](CatalogueCopy& c) { EditRows(c, "StaticRewardBox", [](json& rows) { rows.back()["chance"] = 0.97; }); },
         "StaticRewardBox: the last row's chance must be 1"},
        {"sound without a channel",
         [](CatalogueCopy& c) {
             // Emptying the first entry leaves its sounds without a route, and MainBGM is the one
             // the check names.
             c.Edit("data/GameInitData.json", [](json& j) { j["AudioTypeData"][0]["Sounds"] = json::array(); });
         },
         "GameInitData: AudioTypeData routes no channel for the sound MainBGM"},
    };
    for (const auto& broken : cases) {
        SCOPED_TRACE(broken.name);
        // A fresh copy for each case keeps one breakage from adding faults to the next.
        CatalogueCopy copy;
        broken.breakIt(copy);
        const auto faults = Tamri::CheckCatalogueFiles(copy.Source());
        // front() on an empty vector is undefined, so an undetected breakage has to end the test
        // here.
        ASSERT_FALSE(faults.empty());
        EXPECT_THAT(faults.front(), HasSubstr(broken.fault)) << Joined(faults);
    }
}

}  // namespace
