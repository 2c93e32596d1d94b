#pragma once
// The two tables and their chairs, built onto the objects that stand for
// them: a small table is round under a white cloth (teens and couples), a big
// one long under a checked cloth (families). Chairs are placed where the
// layout puts a table's chairs and face the table. Table and chairs are
// static: they merge into the room's draws.
#include "data/Enum.h"
#include "platform/core/GameObject.h"

#include <glm/glm.hpp>

namespace Tamri {

class TableModels {
public:
    static constexpr float kTopHeight = 0.775f;
    static constexpr float kSeatHeight = 0.46f;

    // The table's renderer, "TableMesh", below the table's object.
    static platform::GameObject* BuildTable(platform::GameObject& table, Enum::Table type);
    // A chair's renderer, "ChairMesh", below a chair anchor of a table, turned to face the table.
    static platform::GameObject* BuildChair(platform::GameObject& chair);
    // The yaw, in the table's frame, of someone sitting on a chair at that position.
    static float SeatYaw(const glm::vec3& chair) { return chair.x < 0.0f ? 90.0f : 270.0f; }
};

}  // namespace Tamri
