#pragma once
// The stage table: one row per stage level with the level's speeds, timings,
// blueprint odds and power-up lengths. Loaded once from the asset
// "StaticStage"; the run only reads it.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct StaticStageData {
    std::int32_t stage = 0;
    float playerspeed = 0;
    std::int32_t groupspawnseconds = 0;
    std::int32_t cookingseconds = 0;
    std::int32_t obstacledelayseconds = 0;
    std::int32_t bananavanishseconds = 0;
    // By remaining patience when the last member is served: > 0.75, > 0.5, > 0.25, the rest.
    std::vector<float> blueprintspawnchance;
    // By power-up: FreezeObstacle, LuckyDay, PatientCustomer.
    std::vector<std::int32_t> powerupdurationseconds;
};

struct StaticStage {
    static constexpr size_t kBlueprintChances = 4;
    static constexpr size_t kPowerUps = 3;

    std::string SheetName;
    std::string WorksheetName;
    std::vector<StaticStageData> dataArray;

    // Reads the asset and checks every row: exactly one row per level 1 to N,
    // four drop chances in [0, 1], three power-up lengths. Throws
    // Tamri::DesignDataError naming the row.
    static StaticStage FromJson(std::string_view text);
};
