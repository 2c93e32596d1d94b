/*
 * Reads the stage table from JSON text and refuses it unless its levels are complete. For each
 * entry FromJson has ReadRow convert the fields and CheckRow test their ranges, then tests the
 * level number against the whole table. The first failure ends the load, so a partly read table is
 * never returned.
 */
#include "data/StaticStage.h"

#include "data/DesignReader.h"

#include <map>

namespace {

using Tamri::DesignReader;

// Only converts; the values are unchecked until CheckRow and the level tests in FromJson have run.
StaticStageData ReadRow(const DesignReader& row) {
    StaticStageData data;
    data.stage = row.Int("stage");
    data.playerspeed = row.Float("playerspeed");
    data.groupspawnseconds = row.Int("groupspawnseconds");
    data.cookingseconds = row.Int("cookingseconds");
    data.obstacledelayseconds = row.Int("obstacledelayseconds");
    data.bananavanishseconds = row.Int("bananavanishseconds");
    data.blueprintspawnchance = row.Floats("blueprintspawnchance");
    data.powerupdurationseconds = row.Ints("powerupdurationseconds");
    return data;
}

// Tests what can be judged from one row alone; the stage number is left to FromJson, which knows
// the number of rows.
void CheckRow(const DesignReader& row, const StaticStageData& data) {
    if (data.playerspeed <= 0) row.Fail("playerspeed must be above 0");
    // A group every frame, or a stand that cooks in no time, is never a design.
    if (data.groupspawnseconds < 1) row.Fail("groupspawnseconds must be at least 1");
    if (data.cookingseconds < 1) row.Fail("cookingseconds must be at least 1 (the cooking speed divides by it)");
    if (data.obstacledelayseconds < 0) row.Fail("obstacledelayseconds must not be negative");
    if (data.bananavanishseconds < 0) row.Fail("bananavanishseconds must not be negative");
    // The position of an entry carries its meaning, so a list of another length is refused rather
    // than padded or cut.
    if (data.blueprintspawnchance.size() != StaticStage::kBlueprintChances) {
        row.Fail("blueprintspawnchance holds " + std::to_string(data.blueprintspawnchance.size()) +
                 " entries, 4 expected");
    }
    for (float chance : data.blueprintspawnchance) {
        if (chance < 0 || chance > 1) row.Fail("blueprintspawnchance entries must lie in [0, 1]");
    }
    if (data.powerupdurationseconds.size() != StaticStage::kPowerUps) {
        row.Fail("powerupdurationseconds holds " + std::to_string(data.powerupdurationseconds.size()) +
                 " entries, 3 expected (FreezeObstacle, LuckyDay, PatientCustomer)");
    }
    for (auto seconds : data.powerupdurationseconds) {
        if (seconds < 1) row.Fail("powerupdurationseconds entries must be at least 1");
    }
}

}  // namespace

StaticStage StaticStage::FromJson(std::string_view text) {
    const auto json = DesignReader::Parse(text, "StaticStage");
    const DesignReader table("StaticStage", json);
    StaticStage stage;
    stage.SheetName = table.Text("SheetName", "");
    stage.WorksheetName = table.Text("WorksheetName", "");
    const auto& rows = table.Array("dataArray");
    if (rows.empty()) table.Fail("the table has no rows; stage 1 at least is needed");
    // With N rows, each level within 1 to N and none repeated, every level must occur exactly
    // once. Rows with stages 1, 2, 4 fail because 4 is outside 1 to 3.
    const auto levels = static_cast<std::int32_t>(rows.size());
    std::map<std::int32_t, size_t> rowOfLevel;
    for (size_t i = 0; i < rows.size(); ++i) {
        const DesignReader row("StaticStage row " + std::to_string(i + 1), rows[i]);
        StaticStageData data = ReadRow(row);
        CheckRow(row, data);
        if (data.stage < 1 || data.stage > levels) {
            row.Fail("stage " + std::to_string(data.stage) + " is outside 1 to " + std::to_string(levels) +
                     " (the table needs one row for each level 1 to its number of rows)");
        }
        // The map keeps the 1-based row number for the message: stages 1, 2, 2 fail at row 3,
        // which reports that stage 2 already has row 2.
        if (auto [it, added] = rowOfLevel.emplace(data.stage, i + 1); !added) {
            row.Fail("stage " + std::to_string(data.stage) + " already has row " + std::to_string(it->second));
        }
        // Rows keep the asset's order and are not sorted by level, so stages 2, 1 load in that
        // order.
        stage.dataArray.push_back(std::move(data));
    }
    return stage;
}
