#pragma once
// The room as the layout file (assets/scenes/Restaurant.json) describes it,
// as far as the run builds it: the door, the tables with their chairs and
// the point the patience bar hangs over, and the obstacles' way-points.
// Positions are in metres; chairs and the bar point are relative to their table.
#include "data/Enum.h"

#include <glm/glm.hpp>

#include <string_view>
#include <vector>

namespace Tamri {

struct RestaurantLayout {
    struct DoorLayout {
        glm::vec3 Position{0.0f};
        float Yaw = 0;
        float Width = 0;
    };
    struct TableLayout {
        Enum::Table Type = Enum::Table::Small;
        glm::vec3 Position{0.0f};
        float Yaw = 0;
        std::vector<glm::vec3> Chairs;
        glm::vec3 GroupBar{0.0f};
    };

    // Obstacle routes address their way-points by index; 14 is the door.
    static constexpr size_t kMinimumWaypoints = 15;

    DoorLayout Door;
    glm::vec3 Entrance{0.0f};
    std::vector<TableLayout> Tables;  // fixed order: the tutorial addresses tables by index
    std::vector<glm::vec3> Waypoints;

    // Throws DesignDataError naming the entry that is wrong.
    static RestaurantLayout FromJson(std::string_view text);
};

}  // namespace Tamri
