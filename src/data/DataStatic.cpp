/*
 * Loads the design catalogue in one coroutine and answers lookups in it. InitializeAsync turns the
 * JSON assets into tables, checks them, then loads the fonts, pictures and models, whose addresses
 * are built from enumeration names and shop item ids. The model loaders report a failure through
 * loadFailure_, which InitializeAsync raises as an exception. StageMeta and GroupMeta point into
 * StaticStage and StaticGroup, so replacing either table must be followed by SynchronizeMeta, as
 * SetRunTables does.
 */
#include "data/DataStatic.h"

#include "data/CatalogueCheck.h"
#include "data/Const.h"
#include "data/DesignDataError.h"
#include "data/EnumAssetDictionary.h"
#include "data/Helper.h"
#include "platform/assets/Prefab.h"
#include "platform/assets/TextAsset.h"
#include "platform/core/Format.h"
#include "platform/core/GameObject.h"
#include "platform/services/AndroidBridge.h"

#include <algorithm>
#include <set>
#include <vector>

namespace Tamri {
namespace {

// Groups seated at one level read their patience from the rows of the next,
// so a type that has arrived once needs a row at every later level.
void CheckGroupRows(const ::StaticStage& stage, const ::StaticGroup& group) {
    // The number of stage rows is taken as the highest level, which matches how SynchronizeMeta
    // clamps.
    const auto levels = static_cast<std::int32_t>(stage.dataArray.size());
    std::map<std::int32_t, std::set<GroupType>> typesOfLevel;
    for (size_t i = 0; i < group.dataArray.size(); ++i) {
        const auto& row = group.dataArray[i];
        // Such a row could not be selected, because SynchronizeMeta clamps to the stage table's
        // length. The message counts rows from 1, hence i + 1.
        if (row.stage > levels) {
            throw DesignDataError(platform::Format(
                "StaticGroup row {0}: stage {1} is beyond the stage table's {2} levels", i + 1, row.stage, levels));
        }
        typesOfLevel[row.stage].insert(row.grouptype);
    }
    // The level at which a type first has a row. emplace leaves an existing key alone, so going up
    // through the levels keeps the lowest one.
    std::map<GroupType, std::int32_t> firstLevel;
    for (std::int32_t level = 1; level <= levels; ++level) {
        // Indexing the map gives a level without any rows an empty set, so it is checked like the
        // others and fails if a type came before it.
        for (GroupType type : typesOfLevel[level]) firstLevel.emplace(type, level);
        for (const auto& [type, since] : firstLevel) {
            // With three levels and Couple rows at level 2 only, level 1 passes, level 2 records
            // Couple, and level 3 throws, naming level 3 and the first level 2.
            if (!typesOfLevel[level].contains(type)) {
                throw DesignDataError(platform::Format(
                    "StaticGroup: level {0} has no row for {1}, which has a row from level {2} on (groups seated "
                    "earlier read their patience and eating time from the current level)",
                    level, EnumName(type), since));
            }
        }
    }
}

// Turns an asset that did not load into an error with its address, before any table parser sees
// the text. The text is returned by value, so it does not depend on the asset staying loaded.
std::string LoadedText(const std::shared_ptr<platform::TextAsset>& asset, const char* address) {
    if (!asset) throw DesignDataError(std::string(address) + ": the asset could not be loaded");
    return asset->Text();
}

template <class T>
bool AllDone(const std::vector<platform::AssetOperation<T>>& loads) {
    // True for an empty list, so waiting on a table without rows does not hang.
    return std::ranges::all_of(loads, [](const auto& load) { return load.IsDone(); });
}

}  // namespace

// The order matters: the shop's item ids must be loaded before LoadShopAssetsAsync builds
// addresses from them, and the tables are checked before the pictures and models are requested. An
// exception on the way leaves initialized_ false.
platform::Routine DataStatic::InitializeAsync(platform::AssetManager& assets, const LocalizationTable* localization) {
    using platform::TextAsset;
    IsDeviceHasPlayServices = Helper::IsPlayServicesAvailable();

    InitData =
        GameInitData::FromJson(LoadedText(co_await assets.LoadAssetAsync<TextAsset>("GameInitData"), "GameInitData"));
    InitData.Initialize();

    CrossPromotionData = CrossPromotionData::FromJson(
        LoadedText(co_await assets.LoadAssetAsync<TextAsset>("CrossPromotionData"), "CrossPromotionData"));
    // Needs Data filled by the line above. The package id is what removes this game's own advert.
    CrossPromotionData.Initialize(platform::AndroidBridge::PackageId());
    CrossPromotionAdsCount = Const::CROSSPROMOTION_ADS_COUNT;

    // The three run tables stay in locals until all have been read, so a failed load among them
    // leaves the current ones untouched and SetRunTables can compare stage and group rows first.
    auto base = ::RestaurantBaseData::FromJson(
        LoadedText(co_await assets.LoadAssetAsync<TextAsset>("RestaurantBaseData"), "RestaurantBaseData"));
    auto stage =
        ::StaticStage::FromJson(LoadedText(co_await assets.LoadAssetAsync<TextAsset>("StaticStage"), "StaticStage"));
    auto group =
        ::StaticGroup::FromJson(LoadedText(co_await assets.LoadAssetAsync<TextAsset>("StaticGroup"), "StaticGroup"));
    SetRunTables(std::move(base), std::move(stage), std::move(group));
    StaticShop =
        ::StaticShop::FromJson(LoadedText(co_await assets.LoadAssetAsync<TextAsset>("StaticShop"), "StaticShop"));
    StaticUpgrade = ::StaticUpgrade::FromJson(
        LoadedText(co_await assets.LoadAssetAsync<TextAsset>("StaticUpgrade"), "StaticUpgrade"));
    StaticAchievement = ::StaticAchievement::FromJson(
        LoadedText(co_await assets.LoadAssetAsync<TextAsset>("StaticAchievement"), "StaticAchievement"));
    StaticRewardBox = ::StaticRewardBox::FromJson(
        LoadedText(co_await assets.LoadAssetAsync<TextAsset>("StaticRewardBox"), "StaticRewardBox"));
    // The stage and group tables are not passed here, because SetRunTables has already checked
    // them against each other.
    ThrowIfFaulty(CheckCatalogue({.InitData = &InitData,
                                  .CrossPromotion = &CrossPromotionData,
                                  .Shop = &StaticShop,
                                  .Upgrade = &StaticUpgrade,
                                  .Achievement = &StaticAchievement,
                                  .RewardBox = &StaticRewardBox,
                                  .Texts = localization}));

    SynchronizeMeta(1);
    co_await LoadDictionariesAsync(assets);
    // A sub-routine's error would only end the sub-routine, so the model
    // loads leave theirs for this one to raise.
    loadFailure_.clear();
    co_await LoadFoodMeshesAsync(assets);
    // Raised before the shop loads start, so the message of the food models is not overwritten by
    // a later one.
    if (!loadFailure_.empty()) throw DesignDataError(loadFailure_);
    co_await LoadShopAssetsAsync(assets);
    if (!loadFailure_.empty()) throw DesignDataError(loadFailure_);
    // Set last, so IsInitialized turns true only once the tables, pictures and models have all
    // been gone through.
    initialized_ = true;
}

// Fills the dictionaries one after another. The function passed along with each gives the address
// for a value, so renaming an enumeration name also changes the asset that is looked for.
platform::Routine DataStatic::LoadDictionariesAsync(platform::AssetManager& assets) {
    using platform::ui::Sprite;
    FontData = co_await Helper::BuildDictionaryTypesFromEnumAsync<Enum::Font, platform::ui::Font>(
        assets, [](Enum::Font font) { return EnumName(font); });
    IconSpriteData = co_await Helper::BuildDictionaryTypesFromEnumAsync<Enum::Icon, Sprite>(
        assets, [](Enum::Icon icon) { return "Icon_" + EnumName(icon); });
    FoodSpriteData = co_await Helper::BuildDictionaryTypesFromEnumAsync<Enum::Food, Sprite>(
        assets, [](Enum::Food food) { return EnumName(food) + "_Sprite"; });
    BlueprintSpriteData = co_await Helper::BuildDictionaryTypesFromEnumAsync<BlueprintType, Sprite>(
        assets, [](BlueprintType type) { return "Blueprint_" + EnumName(type); });
    // The same enumeration as above with another prefix: LuckyDay has the pictures
    // "Blueprint_LuckyDay" and "Upgrade_LuckyDay".
    UpgradeSpriteData = co_await Helper::BuildDictionaryTypesFromEnumAsync<BlueprintType, Sprite>(
        assets, [](BlueprintType type) { return "Upgrade_" + EnumName(type); });
    AchievementSpriteData = co_await Helper::BuildDictionaryTypesFromEnumAsync<AchievementName, Sprite>(
        assets, [](AchievementName name) { return "Achievement_" + EnumName(name); });
}

platform::GameObject* DataStatic::Instantiate(const std::shared_ptr<platform::Prefab>& model,
                                              const std::string& address) {
    // The catalogue's copies are templates the scene borrows shapes and
    // materials from; they are never drawn themselves.
    auto* holder = GetGameObject().Find("Looks");
    // The holder is created at the first copy and found by its name afterwards. It is switched off
    // before any copy is placed under it.
    if (!holder) {
        holder = platform::GameObject::Create("Looks", &GetGameObject());
        holder->SetActive(false);
    }
    return model->Instantiate(holder, address);
}

// Loads one model per hand and food, one at a time, from the address food name, underscore, hand
// name. It stops at the first model that is missing, and the meshes stored up to then remain.
platform::Routine DataStatic::LoadFoodMeshesAsync(platform::AssetManager& assets) {
    for (const auto& [side, sideName] : EnumValues<Enum::FoodDirection>()) {
        // The enumeration value is the array index and the array has two slots, so the
        // FoodDirection values must stay 0 and 1.
        auto& meshes = FoodMeshData[static_cast<size_t>(side)];
        meshes.clear();
        for (const auto& [food, foodName] : EnumValues<Enum::Food>()) {
            const std::string address = std::string(foodName) + "_" + std::string(sideName);
            auto model = co_await assets.LoadAssetAsync<platform::Prefab>(address);
            if (!model) {
                loadFailure_ = address + ": the model could not be loaded";
                co_return;
            }
            meshes[food] = Instantiate(model, address)->GetComponentInChildren<platform::MeshRenderer>(true);
        }
    }
}

// Requests all pictures together, then all models, and stores the results only when every model
// has arrived. pictures and models run parallel to the shop's rows, so those rows must not change
// while the routine waits.
platform::Routine DataStatic::LoadShopAssetsAsync(platform::AssetManager& assets) {
    std::vector<platform::AssetOperation<platform::ui::Sprite>> pictures;
    for (const auto& row : StaticShop.dataArray) {
        pictures.push_back(assets.LoadAssetAsync<platform::ui::Sprite>(row.itemid + "_Sprite"));
    }
    // The condition refers to a local, which is kept in the coroutine's frame across the wait.
    co_await platform::WaitUntil{[&pictures] { return AllDone(pictures); }};
    std::vector<platform::AssetOperation<platform::Prefab>> models;
    for (const auto& row : StaticShop.dataArray) {
        models.push_back(assets.LoadAssetAsync<platform::Prefab>(row.itemid + "_Mesh"));
    }
    co_await platform::WaitUntil{[&models] { return AllDone(models); }};
    // All models are checked before the maps are cleared, so a failure leaves the earlier maps
    // whole. Pictures are not checked, and a missing one is stored as an empty entry.
    for (size_t i = 0; i < models.size(); ++i) {
        if (!models[i].Result()) {
            loadFailure_ = StaticShop.dataArray[i].itemid + "_Mesh: the model could not be loaded";
            co_return;
        }
    }
    ShopSpriteData.clear();
    ShopMeshData.clear();
    for (size_t i = 0; i < StaticShop.dataArray.size(); ++i) {
        const std::string& id = StaticShop.dataArray[i].itemid;
        ShopSpriteData[id] = pictures[i].Result();
        ShopMeshData[id] = Instantiate(models[i].Result(), id + "_Mesh")->GetComponentInChildren<TargetMesh>(true);
    }
}

void DataStatic::CheckRunTables(const ::StaticStage& stage, const ::StaticGroup& group) {
    // Without a row there is no level 1 for SynchronizeMeta to select.
    if (stage.dataArray.empty()) throw DesignDataError("StaticStage: the table has no rows");
    CheckGroupRows(stage, group);
}

void DataStatic::SetRunTables(::RestaurantBaseData base, ::StaticStage stage, ::StaticGroup group) {
    // Runs on the arguments, before anything is moved, so a table that fails here leaves the
    // members as they were.
    CheckRunTables(stage, group);
    RestaurantBaseData = std::move(base);
    StaticStage = std::move(stage);
    StaticGroup = std::move(group);
    // The moves replaced the rows that StageMeta and GroupMeta pointed to, so both have to be set
    // again before anyone follows them.
    SynchronizeMeta(1);
    runTablesLoaded_ = true;
}

void DataStatic::SynchronizeMeta(int level) {
    const int rows = static_cast<int>(StaticStage.dataArray.size());
    // With 12 rows, level 0 becomes 1 and level 15 becomes 12. The inner max keeps the upper bound
    // at 1 for an empty table, since std::clamp is undefined when the upper bound is below the
    // lower.
    const int clamped = std::clamp(level, 1, std::max(rows, 1));
    // Rows are matched by their stage number, not their position, so the table may be in any order
    // but needs the clamped number in it.
    auto stageRow = std::find_if(StaticStage.dataArray.begin(), StaticStage.dataArray.end(),
                                 [clamped](const StaticStageData& row) { return row.stage == clamped; });
    if (stageRow == StaticStage.dataArray.end()) {
        throw DesignDataError(platform::Format("StaticStage: no row for stage {0}", clamped));
    }
    // Points into the vector, so adding or removing rows would invalidate it, while editing a row
    // in place does not.
    StageMeta = &*stageRow;
    // Levels change in the middle of a shift and mostly have the same kinds of group: the
    // entries of those stay and are pointed at the new rows, only the others come and go.
    std::erase_if(GroupMeta, [&](const auto& entry) {
        // Looks only at the type, never through the stored pointer, which may refer to a replaced
        // table when SetRunTables calls this.
        return std::ranges::none_of(StaticGroup.dataArray, [&](const StaticGroupData& row) {
            return row.stage == clamped && row.grouptype == entry.first;
        });
    });
    // Going from TeenBoy and Couple to TeenBoy and Family, Couple was erased above, TeenBoy is
    // pointed at its new row here and Family is added. If a type has two rows at one level, the
    // later one wins.
    for (auto& row : StaticGroup.dataArray) {
        if (row.stage == clamped) GroupMeta[row.grouptype] = &row;
    }
}

const StaticStageData& DataStatic::Stage() const {
    if (!StageMeta) throw DesignDataError("StaticStage: no stage level is selected (the tables are not loaded)");
    return *StageMeta;
}

const StaticGroupData& DataStatic::GroupRow(GroupType type) const {
    auto it = GroupMeta.find(type);
    if (it == GroupMeta.end()) {
        // Stage 0 in the message means that no level had been selected.
        throw DesignDataError(platform::Format("StaticGroup: no row for {0} at stage {1}", EnumName(type),
                                               StageMeta ? StageMeta->stage : 0));
    }
    return *it->second;
}

platform::MeshRenderer* DataStatic::GetFoodMeshData(Enum::FoodDirection direction, Enum::Food food) const {
    // at throws std::out_of_range for a direction outside the two slots, whereas an unknown food
    // gives null.
    const auto& meshes = FoodMeshData.at(static_cast<size_t>(direction));
    auto it = meshes.find(food);
    return it == meshes.end() ? nullptr : it->second;
}

const StaticUpgradeData& DataStatic::GetUpgradeData(BlueprintType type, std::int32_t level) const {
    return StaticUpgrade.NextPurchase(type, level);
}

std::int32_t DataStatic::GetMaxUpgradeLevel(BlueprintType type) const { return StaticUpgrade.MaxLevel(type); }

TargetMesh* DataStatic::GetShopMesh(const std::string& itemid) const {
    auto it = ShopMeshData.find(itemid);
    return it == ShopMeshData.end() ? nullptr : it->second;
}

}  // namespace Tamri
