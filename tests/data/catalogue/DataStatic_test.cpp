/*
 * Runs the start-up load of the game's data against the shipped assets and against damaged copies,
 * then looks at what was loaded, what was logged and whether start-up finished. The fixture starts
 * the loading routine and steps frames until the data reports itself initialised or time runs out.
 * The last tests cover two other users of the same assets: the scene manager reading its scene
 * list, and the command that checks a catalogue and answers with an exit code.
 */
#include "data/DataStatic.h"
#include "CatalogueFixture.h"
#include "app/DataCommand.h"
#include "app/SceneManager.h"
#include "data/Localization.h"
#include "platform/assets/AssetManager.h"
#include "platform/core/GameObject.h"
#include "run/RunPrefabs.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

namespace {

using cataloguetest::CatalogueCopy;
using nlohmann::json;
using platform::GameObject;
using Tamri::DataStatic;
using Tamri::Enum;

// The harness is declared first, so it is built before the data instance is fetched. The
// constructor body registers the run prefabs ahead of any load a test starts.
struct StartingUp : ::testing::Test {
    testsupport::Harness game;
    DataStatic* data = DataStatic::Instance();

    StartingUp() { Tamri::RunPrefabs::Register(); }

    // Runs the whole start-up load against `source`; true when it finished.
    bool Initialize(platform::AssetSource& source, const Tamri::LocalizationTable* texts = nullptr) {
        // A load that stops on an error leaves IsInitialized false, so failure shows up as
        // StepUntil reaching its limit of 2.0 and returning false. Tests of broken assets
        // therefore step the whole limit, and the reason has to be read from the log.
        auto* assets = GameObject::Create("assets")->AddComponent<platform::AssetManager>(source);
        data->StartRoutine(data->InitializeAsync(*assets, texts));
        return game.StepUntil([&] { return data->IsInitialized(); }, 2.0);
    }
};

TEST_F(StartingUp, TheShippedCatalogueLoadsEveryTablePictureAndLook) {
    platform::AssetSource source;
    ASSERT_TRUE(source.SetRoot(PLATE_TEST_ASSETS));
    auto* texts = GameObject::Create("texts")->AddComponent<Tamri::Localization>();
    // The texts are read before the load starts, because the load is given their table to work
    // with.
    texts->Refresh(source);
    ASSERT_TRUE(Initialize(source, &texts->Table()));

    EXPECT_EQ(data->CrossPromotionAdsCount, 2);
    EXPECT_EQ(data->Stage().stage, 1);
    EXPECT_EQ(data->FontData.size(), 3u);
    EXPECT_EQ(data->IconSpriteData.size(), 5u);
    EXPECT_EQ(data->FoodSpriteData.size(), 6u);
    EXPECT_EQ(data->AchievementSpriteData.size(), 16u);
    // Presence is tested apart from the pictures themselves: an entry may exist and still be
    // empty, which the loop below catches for both dictionaries.
    ASSERT_TRUE(data->BlueprintSpriteData.contains(BlueprintType::Freeze));
    ASSERT_TRUE(data->UpgradeSpriteData.contains(BlueprintType::Freeze));
    for (const auto* dictionary : {&data->BlueprintSpriteData, &data->UpgradeSpriteData}) {
        EXPECT_EQ(dictionary->size(), 5u);
        for (const auto& [type, picture] : *dictionary) EXPECT_TRUE(picture) << Tamri::EnumName(type);
    }
    for (const auto& [font, face] : data->FontData) EXPECT_TRUE(face) << Tamri::EnumName(font);
    // The loops go over the enum's values rather than the loaded data, so a food without a mesh
    // for one side fails by name instead of going unnoticed.
    for (const auto& [side, name] : Tamri::EnumValues<Enum::FoodDirection>()) {
        EXPECT_EQ(data->FoodMeshData[static_cast<size_t>(side)].size(), 6u);
        for (const auto& [food, foodName] : Tamri::EnumValues<Enum::Food>()) {
            EXPECT_NE(data->GetFoodMeshData(side, food), nullptr) << foodName << " " << name;
        }
    }
    for (const auto& row : data->StaticShop.dataArray) {
        EXPECT_TRUE(data->ShopSpriteData[row.itemid]) << row.itemid;
        const Tamri::TargetMesh* look = data->GetShopMesh(row.itemid);
        // The look is dereferenced on the next line, so a missing one must stop the test here.
        ASSERT_NE(look, nullptr) << row.itemid;
        EXPECT_NE(look->Material(), nullptr) << row.itemid;
    }
    EXPECT_EQ(data->GetUpgradeData(BlueprintType::Life, 5).level, 5);
    EXPECT_EQ(data->GetMaxUpgradeLevel(BlueprintType::Food), 5);
}

// Pictures and models differ in weight. A missing picture is logged, leaves an empty entry and
// lets the load go on to the next one; a missing model ends start-up. The full copy is needed
// because both kinds of file are read. The added hat PT09 has neither, and its price of 900 keeps
// the number of free hats at one, so the load gets past the table rules.
TEST_F(StartingUp, AMissingPictureLeavesAnEmptyEntryAndAMissingModelStopsNamingIt) {
    CatalogueCopy copy(true);
    copy.Remove("sprites/Upgrade_Life.png");
    copy.Edit("data/StaticShop.json", [](json& j) {
        j["dataArray"].push_back({{"itemid", "PT09"}, {"itemtype", "Hat"}, {"name", "Shop/Item/PT02"}, {"price", 900}});
    });
    // The capture must exist before the load, since it has to be listening when the messages are
    // written.
    testsupport::LogCapture logs;
    auto source = copy.Source();
    EXPECT_FALSE(Initialize(source));
    EXPECT_TRUE(logs.Contains("Operation Failed. Key: Upgrade_Life"));
    // Asked before the lookup below, because operator[] on a map would itself create a missing
    // entry.
    ASSERT_TRUE(data->UpgradeSpriteData.contains(BlueprintType::Life));
    EXPECT_FALSE(data->UpgradeSpriteData[BlueprintType::Life]);
    EXPECT_TRUE(data->UpgradeSpriteData[BlueprintType::Food]);
    EXPECT_TRUE(logs.Contains("Operation Failed. Key: PT09_Sprite"));
    EXPECT_TRUE(logs.Contains("PT09_Mesh: the model could not be loaded"));
}

// The tables are loaded one after another, and a failure does not undo the earlier ones: the
// promotion count and the stages are there, while the shop stays empty. The small copy is enough
// because the load ends before it needs pictures.
TEST_F(StartingUp, AMissingDesignAssetStopsStartUpNamingItAndKeepsWhatWasLoaded) {
    CatalogueCopy copy;
    copy.Remove("data/StaticShop.json");
    testsupport::LogCapture logs;
    auto source = copy.Source();
    EXPECT_FALSE(Initialize(source));
    EXPECT_TRUE(logs.Contains("StaticShop: the asset could not be loaded"));
    EXPECT_EQ(data->CrossPromotionAdsCount, 2);
    EXPECT_FALSE(data->StaticStage.dataArray.empty());
    EXPECT_TRUE(data->StaticShop.dataArray.empty());
}

// Each row is valid by itself; only the count of free hats, now two, breaks a rule. The empty
// sprite dictionary shows that the rule is applied before any shop picture is loaded.
TEST_F(StartingUp, ATableThatBreaksARuleAcrossRowsStopsStartUpWithTheRule) {
    CatalogueCopy copy(true);
    copy.Edit("data/StaticShop.json", [](json& j) { j["dataArray"][1]["price"] = 0; });
    testsupport::LogCapture logs;
    auto source = copy.Source();
    EXPECT_FALSE(Initialize(source));
    EXPECT_TRUE(logs.Contains("StaticShop: the slot Hat has 2 free items"));
    EXPECT_TRUE(data->ShopSpriteData.empty());
}

TEST_F(StartingUp, TheSceneManagerTakesTheAuthoredSceneList) {
    CatalogueCopy copy;
    // The value 3.5 differs from the 2.0 used when the field is absent, so it can only come from
    // the file. The entry for Game is appended last, and a later entry for a scene replaces an
    // earlier one.
    copy.Edit("data/SceneData.json", [](json& j) {
        j["LoadingTimeMin"] = 3.5;
        j["Data"].push_back({{"Scene", "Game"}, {"ShowLoading", false}});
    });
    auto source = copy.Source();
    auto* assets = GameObject::Create("assets")->AddComponent<platform::AssetManager>(source);
    auto* scenes = GameObject::Create("scenes")->AddComponent<Tamri::SceneManager>();
    scenes->StartRoutine(scenes->LoadAssetAsync(*assets));
    game.StepFrames(2);
    EXPECT_EQ(scenes->Data().LoadingTimeMin, 3.5f);
    EXPECT_FALSE(scenes->Data().Dictionary.at(Enum::Scene::Game));
}

// Codes are 0 for no faults, 1 for faults found and 2 for a command line that is not understood,
// be it an unknown word or an unknown option. The folder after --assets takes the place of the
// default one passed as second argument; otherwise the damaged copy would give 0.
TEST(DataCheckCommand, ExitsZeroForTheShippedCatalogueOneForFaultsAndTwoForAWrongCommand) {
    Tamri::RunPrefabs::Register();
    EXPECT_EQ(Tamri::RunDataCommand({"check"}, PLATE_TEST_ASSETS), 0);
    CatalogueCopy copy(true);
    copy.Edit("data/StaticShop.json", [](json& j) { j["dataArray"][0]["itemid"] = "QQ01"; });
    // The copy's folder is known through its source's root.
    EXPECT_EQ(Tamri::RunDataCommand({"check", "--assets", copy.Source().Root()}, PLATE_TEST_ASSETS), 1);
    EXPECT_EQ(Tamri::RunDataCommand({"verify"}, PLATE_TEST_ASSETS), 2);
    EXPECT_EQ(Tamri::RunDataCommand({"check", "--frobnicate"}, PLATE_TEST_ASSETS), 2);
}

}  // namespace
