#pragma once
// The upgrade table: the power-ups bought once (Freeze, LuckyDay,
// PatientCustomer, one row each) and the levelled kinds (Life, Food, one row
// per level). Loaded once from the asset "StaticUpgrade"; the upgrade room,
// the profile and the game-manager server only read it.
#include "data/DesignEnums.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct StaticUpgradeData {
    // false: an unlock kind, bought once; true: a levelled kind.
    bool isupgrade = false;
    BlueprintType blueprinttype = BlueprintType::Freeze;
    std::int32_t level = 1;
    std::int32_t amount = 0;  // blueprints of the kind needed to buy the row
    // Coins. For an unlock kind 0 means every new profile owns it.
    std::int32_t price = 0;
    // Life: lives (cut to a whole number); Food: the score multiplier.
    float multiplier = 1;
    std::string name;         // a localisation key
    std::string description;  // a localisation key
};

struct StaticUpgrade {
    std::string SheetName;
    std::string WorksheetName;
    std::vector<StaticUpgradeData> dataArray;

    // The row of the next purchase for a profile at `level` of `type`: an
    // unlock kind's first row whatever the level; for a levelled kind the row
    // of level + 1 clamped to 1 ... max, so a kind at its top keeps its top
    // row. Throws Tamri::DesignDataError when the kind or that level has no row.
    const StaticUpgradeData& NextPurchase(BlueprintType type, std::int32_t level) const;
    // The highest level among the rows of `type`; throws when it has none.
    std::int32_t MaxLevel(BlueprintType type) const;

    // Reads the asset and checks each row on its own (a level of at least 1,
    // no negative cost). Level gaps and the kinds' shapes are the catalogue
    // check's. Throws Tamri::DesignDataError naming the row.
    static StaticUpgrade FromJson(std::string_view text);
};
