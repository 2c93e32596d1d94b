#pragma once
// The rules that hold across the rows of a table and between tables, checked
// once the catalogue's tables are read: item ids whose prefix names their
// slot, one free item per slot, upgrade levels without gaps, a row for every
// achievement, every text key translated in every language, and (when asked)
// an asset behind every address the catalogue will load. Each fault is one
// line naming the table, the row and the rule.
#include "data/CrossPromotionData.h"
#include "data/GameInitData.h"
#include "data/LocalizationTable.h"
#include "data/SceneData.h"
#include "data/StaticAchievement.h"
#include "data/StaticRewardBox.h"
#include "data/StaticShop.h"
#include "data/StaticUpgrade.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Tamri {

// The tables to check; a table left null is not checked (it failed to load).
struct CatalogueTables {
    const GameInitData* InitData = nullptr;
    const CrossPromotionData* CrossPromotion = nullptr;
    const SceneData* Scenes = nullptr;
    const StaticShop* Shop = nullptr;
    const StaticUpgrade* Upgrade = nullptr;
    const StaticAchievement* Achievement = nullptr;
    const StaticRewardBox* RewardBox = nullptr;
    const LocalizationTable* Texts = nullptr;
    // Whether the store has an asset at an address; unset skips the asset checks.
    std::function<bool(std::string_view address)> HasAsset;
};

std::vector<std::string> CheckCatalogue(const CatalogueTables& tables);

// Throws DesignDataError with every fault, one per line, when there is any.
void ThrowIfFaulty(const std::vector<std::string>& faults);

}  // namespace Tamri
