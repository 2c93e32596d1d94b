#pragma once
// The achievement table: one row per achievement name, the candidates for the
// five daily achievements (Normal) and for the special slot (Special). Loaded
// once from the asset "StaticAchievement"; the achievement record, its screen
// and the game-manager server only read it.
#include "data/DesignEnums.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct StaticAchievementData {
    AchievementType achievementtype = AchievementType::Normal;
    AchievementName achievementname = AchievementName::Customers;
    std::string description;  // a localisation key
    // What each event is tested against: 1 for a plain count, the combo count
    // for the combo achievements, the score threshold for SpecialScore.
    std::int32_t compare = 1;
    std::int32_t amount = 1;  // events needed to complete
    std::int32_t reward = 0;  // coins shown as the reward
    AchievementRequirement achievementrequirement = AchievementRequirement::None;
};

struct StaticAchievement {
    std::string SheetName;
    std::string WorksheetName;
    std::vector<StaticAchievementData> dataArray;

    // The first row of that name, or null.
    const StaticAchievementData* Find(AchievementName name) const;

    // Reads the asset and checks each row on its own (compare and amount of
    // at least 1, no negative reward). Throws Tamri::DesignDataError naming
    // the row.
    static StaticAchievement FromJson(std::string_view text);
};
