/*
 * Reads the reward table and picks a row from it for a given draw. Draw takes the first threshold
 * that is high enough, which gives the intended odds only because FromJson insists on thresholds
 * that never fall and end at 1.
 */
#include "data/StaticRewardBox.h"

#include "data/DesignReader.h"

StaticRewardBox StaticRewardBox::FromJson(std::string_view text) {
    using Tamri::DesignReader;
    const auto json = DesignReader::Parse(text, "StaticRewardBox");
    const DesignReader table("StaticRewardBox", json);
    StaticRewardBox box;
    box.SheetName = table.Text("SheetName", "");
    box.WorksheetName = table.Text("WorksheetName", "");
    const auto& rows = table.Array("dataArray");
    if (rows.empty()) table.Fail("the table has no rows; a box must be able to give something");
    float previous = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        const DesignReader row("StaticRewardBox row " + std::to_string(i + 1), rows[i]);
        StaticRewardBoxData data;
        data.rewardtype = row.Enumeration<RewardType>("rewardtype");
        data.amount = row.Int("amount");
        data.chance = row.Float("chance");
        if (data.amount < 1) row.Fail("amount must be at least 1");
        if (data.chance < 0 || data.chance > 1) row.Fail("chance must lie in [0, 1]");
        // Equal neighbours pass, but the later one can never be drawn: with 0.5, 0.5, 1 a draw of
        // 0.5 stops at the first row and 0.6 goes on to the third.
        if (data.chance < previous) row.Fail("chance falls below the row before (the chances are cumulative)");
        previous = data.chance;
        box.dataArray.push_back(data);
    }
    // A draw above the last threshold would find no row.
    if (previous != 1.0f) table.Fail("the last row's chance must be 1, not " + std::to_string(previous));
    return box;
}

const StaticRewardBoxData& StaticRewardBox::Draw(float draw) const {
    if (dataArray.empty()) throw Tamri::DesignDataError("StaticRewardBox: the table has no rows");
    for (const auto& row : dataArray) {
        // A row's own odds are its threshold less the one before: with 0.2, 0.7, 1 a draw of 0.5
        // skips the first row and takes the second, whose share is 0.5.
        if (draw <= row.chance) return row;
    }
    return dataArray.back();
}
