/*
 * Reads the group table from JSON text one row at a time: the fields are converted first, then
 * their ranges are tested, and only then is the row appended. Rows are not compared with each
 * other, so a repeated pair of stage and grouptype passes and both rows stay, in the asset's
 * order.
 */
#include "data/StaticGroup.h"

#include "data/DesignReader.h"

StaticGroup StaticGroup::FromJson(std::string_view text) {
    using Tamri::DesignReader;
    const auto json = DesignReader::Parse(text, "StaticGroup");
    const DesignReader table("StaticGroup", json);
    StaticGroup group;
    group.SheetName = table.Text("SheetName", "");
    group.WorksheetName = table.Text("WorksheetName", "");
    const auto& rows = table.Array("dataArray");
    for (size_t i = 0; i < rows.size(); ++i) {
        const DesignReader row("StaticGroup row " + std::to_string(i + 1), rows[i]);
        StaticGroupData data;
        data.stage = row.Int("stage");
        data.grouptype = row.Enumeration<GroupType>("grouptype");
        data.waittime = row.Int("waittime");
        data.eattime = row.Int("eattime");
        data.spawncount = row.Int("spawncount");
        if (data.stage < 1) row.Fail("stage must be at least 1");
        // The patience bar divides by it.
        if (data.waittime < 1) row.Fail("waittime must be at least 1");
        if (data.eattime < 0) row.Fail("eattime must not be negative");
        // Unlike waittime, a count of 0 is accepted here.
        if (data.spawncount < 0) row.Fail("spawncount must not be negative");
        group.dataArray.push_back(data);
    }
    return group;
}
