#pragma once
// The reward-box table: what an opened box may give, as cumulative odds.
// Loaded once from the asset "StaticRewardBox"; the game-manager server draws
// the box from it, the game only shows what the server answered.
#include "data/DesignEnums.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct StaticRewardBoxData {
    RewardType rewardtype = RewardType::TamriCoin;
    std::int32_t amount = 0;
    float chance = 0;  // cumulative threshold in [0, 1]
};

struct StaticRewardBox {
    std::string SheetName;
    std::string WorksheetName;
    std::vector<StaticRewardBoxData> dataArray;

    // The first row whose cumulative chance reaches draw (in [0, 1]).
    const StaticRewardBoxData& Draw(float draw) const;

    // Reads the asset and checks the odds: at least one row, every amount
    // above 0, chances in [0, 1] that never fall, the last one 1. Throws
    // Tamri::DesignDataError naming the row.
    static StaticRewardBox FromJson(std::string_view text);
};
