/*
 * Reads the JSON text of a room into a RestaurantLayout: door, entrance, tables and way-points.
 * FromJson parses the text and wraps each record in a DesignReader whose name tells an error
 * message which entry is meant, then helpers check and convert the values. They index right after
 * a failed check has called Fail, so they depend on Fail not returning.
 */
#include "run/RestaurantLayout.h"

#include "data/DesignReader.h"

#include <algorithm>

namespace Tamri {
namespace {

constexpr const char* kAsset = "Restaurant layout";

glm::vec3 Point(const DesignReader& record, std::string_view field) {
    const std::vector<float> values = record.Floats(field);
    if (values.size() != 3) record.Fail("field '" + std::string(field) + "' must be a point [x, y, z]");
    return {values[0], values[1], values[2]};
}

// Looks at the shape and the number types before any get<float>(), so that [1, "2", 3] is reported
// as a bad way-point by its index instead of as a conversion error of the JSON library.
bool IsPoint(const nlohmann::json& value) {
    return value.is_array() && value.size() == 3 &&
           std::all_of(value.begin(), value.end(), [](const auto& v) { return v.is_number(); });
}

std::vector<glm::vec3> ReadWaypoints(const DesignReader& room) {
    if (!room.Has("waypoints")) room.Fail("field 'waypoints' is missing");
    std::vector<glm::vec3> points;
    for (const auto& point : room.Array("waypoints")) {
        // points holds only the entries accepted so far, so its size is the index of the current
        // one: a bad third entry is reported as way-point 2.
        if (!IsPoint(point)) room.Fail("way-point " + std::to_string(points.size()) + " must be a point [x, y, z]");
        points.emplace_back(point[0].get<float>(), point[1].get<float>(), point[2].get<float>());
    }
    // Fourteen points end at index 13, which would leave the door's index 14 empty.
    if (points.size() < RestaurantLayout::kMinimumWaypoints) {
        room.Fail("the room has " + std::to_string(points.size()) + " way-points; obstacles need at least " +
                  std::to_string(RestaurantLayout::kMinimumWaypoints) + " (way-point 14 is the door)");
    }
    return points;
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
    // Asked first because json.at() would throw the JSON library's own exception for a missing
    // key.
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
    layout.Waypoints = ReadWaypoints(room);
    return layout;
}

}  // namespace Tamri
