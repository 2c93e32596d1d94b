#pragma once
// The group table: per stage level and group type, the group's patience, its
// eating time and how many such groups arrive at that level. Loaded once from
// the asset "StaticGroup"; the run only reads it.
#include "data/DesignEnums.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct StaticGroupData {
    std::int32_t stage = 0;
    GroupType grouptype = GroupType::TeenBoy;
    std::int32_t waittime = 0;  // full patience, seconds
    std::int32_t eattime = 0;   // seconds each member eats
    std::int32_t spawncount = 0;
};

struct StaticGroup {
    std::string SheetName;
    std::string WorksheetName;
    std::vector<StaticGroupData> dataArray;

    // Reads the asset and checks each row on its own (known type, patience of
    // at least a second, no negative counts). Whether the rows cover every
    // level of the stage table is checked with both tables (DataStatic).
    // Throws Tamri::DesignDataError naming the row.
    static StaticGroup FromJson(std::string_view text);
};
