#pragma once
// The shop table: one row per item a player can own, costume pieces, food
// stands and restaurant furnishings. Loaded once from the asset "StaticShop";
// the game, the shop screen and the game-manager server only read it.
#include "data/DesignEnums.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct StaticShopData {
    std::string itemid;  // the first two letters name the slot (Helper::GetItemTypeFromId)
    ItemType itemtype = ItemType::Hat;
    std::string name;  // a localisation key
    // 0: owned and equipped by every new profile.
    std::int32_t price = 0;
};

struct StaticShop {
    std::string SheetName;
    std::string WorksheetName;
    std::vector<StaticShopData> dataArray;

    // The first row of that id, or null.
    const StaticShopData* Find(std::string_view itemid) const;

    // Reads the asset and checks each row on its own (an id, a known slot, no
    // negative price). The rules across rows and tables are the catalogue
    // check's. Throws Tamri::DesignDataError naming the row.
    static StaticShop FromJson(std::string_view text);
};
