#pragma once
// The run's constants that do not change with the level: scores and their
// factors, the combo window, the power-up bar, the coin rate, the blueprint
// odds, delays and the base speed. One design asset, "RestaurantBaseData";
// a field it leaves out keeps the default below.
#include "data/DesignEnums.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

struct RestaurantBaseData {
    struct GroupScoreStruct {
        GroupType Type = GroupType::TeenBoy;
        std::int32_t Score = 0;
    };
    struct BlueprintChanceStruct {
        BlueprintType Type = BlueprintType::LuckyDay;
        float Chance = 0;  // cumulative threshold in [0, 1]
    };

    static constexpr size_t kScoreMultipliers = 4;
    static constexpr size_t kObstacleKinds = 4;

    std::vector<GroupScoreStruct> BaseScores;
    std::vector<float> ScoreMultipliers;
    std::vector<float> ComboScoreMultipliers;
    std::int32_t ComboMaxSeconds = 6;
    std::int32_t ComboMax = 8;
    float GroupBarIncreaseMultiplier = 0.2f;
    float PowerUpMultiplier = 0.08f;
    std::int32_t MaxPowerUp = 150;
    float CoinMultiplier = 0.1f;
    std::int32_t CountdownDoubleCoinSeconds = 5;
    std::vector<BlueprintChanceStruct> BlueprintTypeChances;
    float LuckyDayChanceIncrease = 0.02f;
    float FoodShiftChance = 0.05f;
    std::int32_t GroupDelaySeconds = 3;
    float PlayerBaseSpeed = 18;
    std::vector<float> ObstacleMultiplierSpeed{0.25f, 0.45f, 1.0f, 0.75f};  // by Obstacle
    std::int32_t MainMenuObstacleSpawnSeconds = 5;

    // The Score of the first BaseScores entry of that type.
    std::int32_t GetGroupScore(GroupType type) const;
    // The entry for a share of patience left: 0 above 0.75, 1 above 0.5, 2
    // above 0.25, else 3. The thresholds are strict: 0.75 itself takes entry 1.
    static size_t PatienceBracket(float barValue);
    float GetScoreMultiplier(float barValue) const;
    // Entry 0 for a combo of 0 or 1, entry combo - 1 above.
    float GetComboScoreMultiplier(std::int32_t combo) const;
    // The first entry whose cumulative Chance reaches a uniform draw in [0, 1].
    const BlueprintChanceStruct& GetRandomBlueprint() const;

    // Reads the asset and checks it: every group type scored, four score
    // factors, ComboMax combo factors, four obstacle factors, blueprint
    // thresholds rising to at least 1 and never drawing Freeze. Throws
    // Tamri::DesignDataError naming the field.
    static RestaurantBaseData FromJson(std::string_view text);
};
