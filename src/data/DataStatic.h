#pragma once
// The design catalogue: every table the designers authored, the start-up
// configuration, the cross-promotion list and the pictures, fonts and meshes
// keyed by enumeration value or shop item id. Loaded once at start-up by
// InitializeAsync and read-only afterwards, apart from the three live values,
// the current-level rows and the tuning panel.
#include "data/CrossPromotionData.h"
#include "data/Enum.h"
#include "data/GameInitData.h"
#include "data/RestaurantBaseData.h"
#include "data/StaticAchievement.h"
#include "data/StaticGroup.h"
#include "data/StaticRewardBox.h"
#include "data/StaticShop.h"
#include "data/StaticStage.h"
#include "data/StaticUpgrade.h"
#include "data/TargetMesh.h"
#include "platform/assets/AssetManager.h"
#include "platform/core/Routine.h"
#include "platform/core/Singleton.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Font.h"
#include "platform/ui/Sprite.h"

#include <array>
#include <map>
#include <memory>
#include <string>

namespace Tamri {

class LocalizationTable;

class DataStatic : public platform::Singleton<DataStatic> {
public:
    using Picture = std::shared_ptr<platform::ui::Sprite>;

    bool IsDeviceHasPlayServices = false;
    std::int32_t TransactionId = 0;
    std::int32_t CrossPromotionAdsCount = 0;

    GameInitData InitData;
    Tamri::CrossPromotionData CrossPromotionData;
    ::RestaurantBaseData RestaurantBaseData;
    ::StaticStage StaticStage;
    ::StaticGroup StaticGroup;
    ::StaticShop StaticShop;
    ::StaticUpgrade StaticUpgrade;
    ::StaticAchievement StaticAchievement;
    ::StaticRewardBox StaticRewardBox;

    std::map<Enum::Font, std::shared_ptr<platform::ui::Font>> FontData;
    std::map<Enum::Icon, Picture> IconSpriteData;
    // Indexed by FoodDirection: the plate the waiter carries in that hand.
    std::array<std::map<Enum::Food, platform::MeshRenderer*>, 2> FoodMeshData;
    std::map<Enum::Food, Picture> FoodSpriteData;
    std::map<BlueprintType, Picture> BlueprintSpriteData;
    std::map<BlueprintType, Picture> UpgradeSpriteData;
    std::map<AchievementName, Picture> AchievementSpriteData;
    std::map<std::string, Picture> ShopSpriteData;
    std::map<std::string, TargetMesh*> ShopMeshData;

    // The rows of the current stage level; they point into the tables, so a
    // tuning change made in place shows at once.
    StaticStageData* StageMeta = nullptr;
    std::map<GroupType, StaticGroupData*> GroupMeta;

    // Loads the whole catalogue from the store, one asset after the other
    // except the pictures of one dictionary and the shop's pictures and models,
    // which are requested together. A missing design asset or model, or a
    // table that breaks a rule, ends the routine with an error naming it
    // (logged by the routine); the members set before stay set. A missing
    // picture leaves an empty entry. `localization` holds the texts the
    // tables' keys must find; none skips that check.
    platform::Routine InitializeAsync(platform::AssetManager& assets, const LocalizationTable* localization = nullptr);
    bool IsInitialized() const { return initialized_; }

    // Whether the run's three tables are set (by InitializeAsync or SetRunTables).
    bool IsRunTablesLoaded() const { return runTablesLoaded_; }

    // Checks the tables against each other (the group rows must lie within the
    // stage table and cover every level for every type that has come before),
    // takes them and selects level 1. Throws DesignDataError and keeps the
    // current tables when they do not fit.
    void SetRunTables(::RestaurantBaseData base, ::StaticStage stage, ::StaticGroup group);
    // The check across the two run tables alone; throws DesignDataError.
    static void CheckRunTables(const ::StaticStage& stage, const ::StaticGroup& group);

    // Selects the rows of level, clamped to 1 ... the stage table's rows; the
    // group table is clamped by the stage table's length, not its own.
    void SynchronizeMeta(int level);

    const StaticStageData& Stage() const;
    // The current level's row of that type; an error when the level has none.
    const StaticGroupData& GroupRow(GroupType type) const;

    // The plate mesh of `food` in the hand of `direction`; null when its model had none.
    platform::MeshRenderer* GetFoodMeshData(Enum::FoodDirection direction, Enum::Food food) const;
    // The row of the next purchase for a profile's upgrade entry of `type` at
    // `level` (StaticUpgrade::NextPurchase).
    const StaticUpgradeData& GetUpgradeData(BlueprintType type, std::int32_t level) const;
    std::int32_t GetMaxUpgradeLevel(BlueprintType type) const;
    // The look of a shop item; null when the item has none.
    TargetMesh* GetShopMesh(const std::string& itemid) const;

private:
    platform::Routine LoadDictionariesAsync(platform::AssetManager& assets);
    platform::Routine LoadFoodMeshesAsync(platform::AssetManager& assets);
    platform::Routine LoadShopAssetsAsync(platform::AssetManager& assets);
    platform::GameObject* Instantiate(const std::shared_ptr<platform::Prefab>& model, const std::string& address);

    std::string loadFailure_;
    bool runTablesLoaded_ = false;
    bool initialized_ = false;
};

}  // namespace Tamri
