/*
 * Turns the achievement table's JSON text into rows and looks a row up by name. FromJson reads the
 * entries of dataArray in order and tests each row's figures before storing it, so a table it
 * returns holds only rows that passed. Find hands out a pointer into dataArray, which stays valid
 * only while that vector is neither changed nor destroyed.
 */
#include "data/StaticAchievement.h"

#include "data/DesignReader.h"

StaticAchievement StaticAchievement::FromJson(std::string_view text) {
    using Tamri::DesignReader;
    const auto json = DesignReader::Parse(text, "StaticAchievement");
    const DesignReader table("StaticAchievement", json);
    StaticAchievement achievement;
    achievement.SheetName = table.Text("SheetName", "");
    achievement.WorksheetName = table.Text("WorksheetName", "");
    const auto& rows = table.Array("dataArray");
    for (size_t i = 0; i < rows.size(); ++i) {
        // Messages number the rows from 1, so rows[0] is reported as row 1.
        const DesignReader row("StaticAchievement row " + std::to_string(i + 1), rows[i]);
        StaticAchievementData data;
        data.achievementtype = row.Enumeration<AchievementType>("achievementtype");
        data.achievementname = row.Enumeration<AchievementName>("achievementname");
        data.description = row.Text("description", "");
        data.compare = row.Int("compare");
        data.amount = row.Int("amount");
        data.reward = row.Int("reward");
        // The requirement may be left out and then becomes None; the type and the name have no
        // such fallback here.
        data.achievementrequirement = row.Has("achievementrequirement")
                                          ? row.Enumeration<AchievementRequirement>("achievementrequirement")
                                          : AchievementRequirement::None;
        // A count that starts at 0 is complete at once with an amount of 0, and
        // no event carries a combo or score below 1.
        if (data.compare < 1) row.Fail("compare must be at least 1");
        if (data.amount < 1) row.Fail("amount must be at least 1");
        if (data.reward < 0) row.Fail("reward must not be negative");
        achievement.dataArray.push_back(std::move(data));
    }
    return achievement;
}

const StaticAchievementData* StaticAchievement::Find(AchievementName name) const {
    for (const auto& row : dataArray) {
        if (row.achievementname == name) return &row;
    }
    return nullptr;
}
