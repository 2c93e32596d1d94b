#include "run/RestaurantLayout.h"

#include "run/DesignReader.h"

#include <algorithm>

namespace Tamri {
namespace {

constexpr const char* kAsset = "Restaurant layout";

glm::vec3 Point(const DesignReader& record, std::string_view field) {
    const std::vector<float> values = record.Floats(field);
    if (values.size() != 3) record.Fail("field '" + std::string(field) + "' must be a point [x, y, z]");
    return {values[0], values[1], values[2]};
}

RestaurantLayout::TableLayout ReadTable(const DesignReader& entry) {
    RestaurantLayout::TableLayout table;
    table.Type = entry.Enumeration<Enum::Table>("type");
    table.Position = Point(entry, "position");
    table.Yaw = entry.Float("yaw", 0);
    for (const auto& chair : entry.Array("chairs")) {
        const bool point = chair.is_array() && chair.size() == 3 &&
                           std::all_of(chair.begin(), chair.end(), [](const auto& v) { return v.is_number(); });
        if (!point) entry.Fail("every chair must be a point [x, y, z]");
        table.Chairs.emplace_back(chair[0].get<float>(), chair[1].get<float>(), chair[2].get<float>());
    }
    if (table.Chairs.empty()) entry.Fail("a table needs its chairs");
    table.GroupBar = Point(entry, "groupBar");
    return table;
}

}  // namespace

RestaurantLayout RestaurantLayout::FromJson(std::string_view text) {
    const auto json = DesignReader::Parse(text, kAsset);
    const DesignReader room(kAsset, json);
    RestaurantLayout layout;
    if (!room.Has("door")) room.Fail("field 'door' is missing");
    const DesignReader door(std::string(kAsset) + " door", json.at("door"));
    layout.Door = {Point(door, "position"), door.Float("yaw", 0), door.Float("width")};
    layout.Entrance = Point(room, "entrance");
    const auto& tables = room.Array("tables");
    for (size_t i = 0; i < tables.size(); ++i) {
        layout.Tables.push_back(
            ReadTable(DesignReader(std::string(kAsset) + " table " + std::to_string(i), tables[i])));
    }
    if (layout.Tables.empty()) room.Fail("the room has no tables");
    return layout;
}

}  // namespace Tamri
