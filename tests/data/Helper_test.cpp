/*
 * Covers the Helper conversions between ids, item types, swipes, digits and coordinates, then the
 * platform queries and the loading of one asset per enum value. Most tests call a pure function
 * with edge values beside the usual ones. The platform test changes shared state, while the asset
 * test builds a small folder on disk and steps a harness world until the requests are answered.
 */
#include "data/Const.h"
#include "data/Helper.h"
#include "platform/assets/TextAsset.h"
#include "platform/core/Format.h"
#include "platform/core/Settings.h"
#include "platform/services/AndroidBridge.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <stdexcept>
#include <unistd.h>

namespace {

using Tamri::Enum;
using Tamri::Helper;

// The first two letters decide the type: "RW" is enough without a number.
TEST(ItemId, PrefixGivesTheItemType) {
    struct Case {
        const char* id;
        ItemType type;
    };
    const Case cases[] = {
        {"PT01", ItemType::Hat},           {"PM02", ItemType::Dress},
        {"PB03", ItemType::Shoes},         {"SN01", ItemType::StandNational},
        {"SI03", ItemType::StandInternational}, {"RT01", ItemType::Table},
        {"RF04", ItemType::Floor},         {"RW", ItemType::Wall},
    };
    for (const auto& c : cases) EXPECT_EQ(Helper::GetItemTypeFromId(c.id), c.type) << c.id;
}

TEST(ItemId, UnknownPrefixIsAnError) {
    // Covers an unknown prefix, lower case, an id shorter than the prefix, an empty one and
    // swapped letters. The message must repeat the whole id, not just its prefix.
    for (const char* id : {"XX01", "rw01", "R", "", "TP01"}) {
        try {
            Helper::GetItemTypeFromId(id);
            ADD_FAILURE() << id << " was accepted";
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(e.what(), "ItemId [" + std::string(id) + "] is not recognize.");
        }
    }
}

TEST(ItemId, StandItemsOfTheFoodTableAreOnTheirSide) {
    // Links two tables kept by hand: the stand id given to a food must carry the prefix of the
    // side that lists the food.
    for (const auto& [food, id] : Tamri::Const::FoodItemDictionary) {
        const bool national = std::ranges::find(Tamri::Const::NationalFood, food) != Tamri::Const::NationalFood.end();
        EXPECT_EQ(Helper::GetItemTypeFromId(id), national ? ItemType::StandNational : ItemType::StandInternational)
            << id;
    }
}

TEST(ItemType, GroupsCategoriesAndCamera) {
    for (const auto& [type, name] : Tamri::EnumValues<ItemType>()) {
        // The three answers add up as 0 or 1 each, so a sum of 1 means that the type is in exactly
        // one group.
        const int groups = Helper::IsCostumeItem(type) + Helper::IsFoodStandItem(type) + Helper::IsRestaurantItem(type);
        EXPECT_EQ(groups, 1) << name;
        // Starts away from Hat so that the check below can see the failing call write Hat into it
        // instead of leaving it alone.
        Enum::CostumeCategory category = Enum::CostumeCategory::Shoes;
        const bool worn = Helper::TryGetCostumeCategoryFromItemType(type, category);
        EXPECT_EQ(worn, Helper::IsCostumeItem(type)) << name;
        if (worn) EXPECT_EQ(Tamri::EnumName(category), name);
        else EXPECT_EQ(category, Enum::CostumeCategory::Hat) << name;
        EXPECT_EQ(Helper::GetCameraPositionFromItemCategory(type),
                  worn ? Enum::CameraPosition::ShopFirstPerson : Enum::CameraPosition::ShopIsometric)
            << name;
    }
}

TEST(Direction, StraightSwipesMapBothWaysAndTheRestWalkUp) {
    for (Swipe swipe : {Swipe::Up, Swipe::Down, Swipe::Left, Swipe::Right}) {
        const auto direction = Helper::SwipeToDirection(swipe);
        EXPECT_EQ(Tamri::EnumName(direction), Tamri::EnumName(swipe));
        EXPECT_EQ(Helper::DirectionToSwipe(direction), swipe);
    }
    // No direction exists for a diagonal or a missing swipe, so these all become Up and cannot be
    // turned back into the original swipe.
    for (Swipe swipe : {Swipe::None, Swipe::UpLeft, Swipe::UpRight, Swipe::DownLeft, Swipe::DownRight}) {
        EXPECT_EQ(Helper::SwipeToDirection(swipe), Enum::SelectDirection::Up) << Tamri::EnumName(swipe);
    }
    EXPECT_EQ(Helper::DirectionToSwipe(static_cast<Enum::SelectDirection>(0)), Swipe::Up);
}

TEST(Hex, UpperCaseOutEitherCaseInOddDigitIgnored) {
    const std::vector<std::uint8_t> bytes{0x00, 0xAB, 0x0F, 0xFF};
    EXPECT_EQ(Helper::ToHexString(bytes), "00AB0FFF");
    EXPECT_EQ(Helper::FromHexString("00ab0Fff"), bytes);
    // Digits are taken in pairs: AB makes a byte and the single C left over is dropped without an
    // error, whereas a character that is no hex digit throws.
    EXPECT_EQ(Helper::FromHexString("ABC"), std::vector<std::uint8_t>{0xAB});
    EXPECT_TRUE(Helper::FromHexString("").empty());
    EXPECT_THROW(Helper::FromHexString("0g"), std::invalid_argument);
}

TEST(SplitNumber, DigitsMostSignificantFirst) {
    EXPECT_EQ(Helper::SplitNumber(0), std::vector<int>{0});
    EXPECT_EQ(Helper::SplitNumber(1205), (std::vector<int>{1, 2, 0, 5}));
    // A negative number gives no digits at all, while 0 above still gives one.
    EXPECT_TRUE(Helper::SplitNumber(-3).empty());
    // The largest value, 9223372036854775807, has 19 digits.
    EXPECT_EQ(Helper::SplitNumber(std::numeric_limits<std::int64_t>::max()).size(), 19u);
}

TEST(LoopActionBatch, RunsTheActionNumberTimes) {
    int runs = 0;
    Helper::LoopActionBatch([&] { ++runs; }, 3);
    // A negative count and a missing action both do nothing, so only the first call adds to the 3
    // runs.
    Helper::LoopActionBatch([&] { ++runs; }, -2);
    Helper::LoopActionBatch(nullptr, 5);
    EXPECT_EQ(runs, 3);
}

TEST(ViewportToCanvasSpace, MeasuresFromTheCanvasCentre) {
    const glm::vec2 canvas(1920, 1080);
    EXPECT_EQ(Helper::ViewportToCanvasSpace({0.5f, 0.5f, 10}, canvas), glm::vec2(0, 0));
    EXPECT_EQ(Helper::ViewportToCanvasSpace({0, 0, 10}, canvas), glm::vec2(-960, -540));
    // Each axis is (viewport - 0.5) times the canvas size: 0.25 * 1920 = 480 and -0.25 * 1080 =
    // -270. The depth of 10 plays no part.
    EXPECT_EQ(Helper::ViewportToCanvasSpace({0.75f, 0.25f, 10}, canvas), glm::vec2(480, -270));
}

TEST(AndroidBridge, DesktopAnswersFromTheCommandLineAndSettings) {
    auto& settings = platform::Settings::Default();
    platform::AndroidBridge::SetTelevision(true);
    EXPECT_TRUE(Helper::IsAndroidTv());
    platform::AndroidBridge::SetTelevision(false);
    EXPECT_FALSE(Helper::IsAndroidTv());

    settings.Set("play_services_available", "false");
    EXPECT_FALSE(Helper::IsPlayServicesAvailable());
    settings.Set("play_services_available", "TRUE");
    EXPECT_TRUE(Helper::IsPlayServicesAvailable());
    testsupport::LogCapture logs;
    // Text that is neither true nor false counts as true and logs the key, so the capture has to
    // exist before this read.
    settings.Set("play_services_available", "maybe");
    EXPECT_TRUE(Helper::IsPlayServicesAvailable());
    EXPECT_TRUE(logs.Contains("play_services_available"));
    // The settings outlive the test, so a usable value is put back.
    settings.Set("play_services_available", "true");

    settings.Set("package_id", "com.example.platesprint");
    EXPECT_EQ(platform::AndroidBridge::PackageId(), "com.example.platesprint");
}

class EnumAssetDictionaryTest : public ::testing::Test {
protected:
    // The files and their index must be written before SetRoot is called on the source. Each
    // temporary stream closes at the end of its statement, so the text is on disk by then. The
    // process id in the folder name keeps test processes running side by side out of each other's
    // files.
    EnumAssetDictionaryTest() {
        root = std::filesystem::temp_directory_path() / ("plate-enum-assets-" + std::to_string(::getpid()));
        std::filesystem::create_directories(root);
        std::ofstream(root / "Font_Calibri.txt") << "calibri";
        std::ofstream(root / "Font_Arial.txt") << "arial";
        // There is deliberately no RifficFree entry, which gives the test below its missing asset.
        std::ofstream(root / "index.txt") << "Font_Calibri.txt\nFont_Arial.txt\n";
        EXPECT_TRUE(source.SetRoot(root.string()));
        assets = platform::GameObject::Create("assets")->AddComponent<platform::AssetManager>(source);
    }
    ~EnumAssetDictionaryTest() override { std::filesystem::remove_all(root); }

    testsupport::Harness game;
    std::filesystem::path root;
    platform::AssetSource source;
    platform::AssetManager* assets = nullptr;
};

TEST_F(EnumAssetDictionaryTest, LoadsEveryValueTogetherAndKeepsMissingOnesEmpty) {
    testsupport::LogCapture logs;
    // The lambda turns a value into its address, so Calibri asks for "Font_Calibri".
    auto load = Helper::BuildDictionaryTypesFromEnumAsync<Enum::Font, platform::TextAsset>(
        *assets, [](Enum::Font font) { return platform::Format("Font_{0}", Tamri::EnumName(font)); });
    EXPECT_FALSE(load.IsDone());
    game.StepFrames(1);  // every request answers in the same job phase
    ASSERT_TRUE(load.IsDone());
    const auto fonts = load.Result();
    ASSERT_EQ(fonts.size(), 3u);
    EXPECT_EQ(fonts.at(Enum::Font::Calibri)->Text(), "calibri");
    EXPECT_EQ(fonts.at(Enum::Font::Arial)->Text(), "arial");
    // A missing asset keeps its key with a null pointer, so the result still has three entries and
    // callers must check the pointer before using it.
    EXPECT_EQ(fonts.at(Enum::Font::RifficFree), nullptr);
    EXPECT_TRUE(logs.Contains("Font_RifficFree"));
}

}  // namespace
