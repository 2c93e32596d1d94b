#pragma once
// The design tables the server judges and pays by, read from the same
// assets/data files the game loads, with the game's own readers: the shop,
// the upgrades, the achievements, the reward box, the day's box limit, and
// the run's stages, groups and scores for judging results.
#include "data/DesignEnums.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace gamemanager {

struct ShopRow {
    std::string itemId;
    ItemType itemType = ItemType::Hat;
    std::int32_t price = 0;
};

struct UpgradeRow {
    bool isUpgrade = false;
    BlueprintType type = BlueprintType::LuckyDay;
    std::int32_t level = 1;
    std::int32_t amount = 0;
    std::int32_t price = 0;
};

struct AchievementRow {
    AchievementType type = AchievementType::Normal;
    AchievementName name = AchievementName::Customers;
    std::int32_t compare = 1;
    std::int32_t amount = 1;
    std::int32_t reward = 0;
};

struct RewardBoxRow {
    RewardType type = RewardType::TamriCoin;
    std::int32_t amount = 0;
    double chance = 0;
};

struct StageRow {
    std::int32_t stage = 1;
    double groupSpawnSeconds = 0;
    std::int32_t groups = 0;  // customer groups queued for the stage, all types
};

class DesignTables {
public:
    std::vector<ShopRow> shop;
    std::vector<UpgradeRow> upgrades;
    std::vector<AchievementRow> achievements;
    std::vector<RewardBoxRow> rewardBox;
    std::vector<StageRow> stages;        // ascending stage numbers
    std::int32_t bestGroupScore = 0;     // highest base score of a group type
    double bestScoreMultiplier = 1;      // highest patience multiplier
    double bestComboMultiplier = 1;      // highest combo multiplier
    double coinMultiplier = 0.1;         // coins per point of score
    std::int32_t maxRewardBoxCount = 3;  // reward boxes per day, as the game counts them

    // Reads every table from the folder; throws std::runtime_error naming the
    // file, the row and the field that is missing or wrong.
    static DesignTables Load(const std::string& dataDir);

    const ShopRow* FindShopRow(const std::string& itemId) const;
    const AchievementRow* FindAchievement(AchievementName name) const;
    // The row of the next purchase of an upgrade kind at a level: an unlock
    // kind's single row, else the next level's clamped to the top level.
    const UpgradeRow* NextUpgradeRow(BlueprintType type, std::int32_t level) const;
    double BestFoodMultiplier() const { return bestFoodMultiplier_; }

private:
    double bestFoodMultiplier_ = 1;
};

}  // namespace gamemanager
