#pragma once
// The room as the layout file (assets/scenes/Restaurant.json) describes it,
// read once per start and handed to everything built from it: the run's
// door, tables, stands, bin, walkway and obstacle way-points, and the view's
// walls, decoration, light and camera views. Positions are in metres; chairs
// and the patience bar's point are relative to their table, a volume's size
// is its footprint [x, z].
#include "data/Enum.h"
#include "data/EnumNames.h"
#include "run/CameraRig.h"

#include <glm/glm.hpp>

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Tamri {

struct RoomLayout {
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
    struct StandLayout {
        Enum::FoodDirection Side = Enum::FoodDirection::Left;
        glm::vec3 Position{0.0f};
        float Yaw = 0;
        std::array<glm::vec3, 2> Places{};  // in the room
    };
    enum class NodeKind { Intersection, FoodStand, Customer, TrashBin, Crash };
    struct Volume {
        glm::vec3 Position{0.0f};
        glm::vec2 Size{0.0f};
    };
    struct NodeLayout {
        NodeKind Kind = NodeKind::Intersection;
        Volume Area;
        std::vector<Enum::SelectDirection> Directions;
        bool CanIntersect = true;  // intersections: false makes a dead end
        int Stand = -1;            // stand nodes: 0 national (left), 1 international (right)
        bool IsLeft = false;       // stand nodes: place 0 of the stand
        int Table = -1;            // customer nodes
    };
    struct Decoration {
        std::string Kind;  // Plant, Window, Picture, Lamp, MenuBoard
        glm::vec3 Position{0.0f};
        float Yaw = 0;
        float Scale = 1;
    };
    struct Lighting {
        glm::vec3 Rotation{50.0f, -35.0f, 0.0f};  // Euler degrees of the light's direction
        glm::vec3 Color{1.0f, 0.95f, 0.86f};
        float Intensity = 0.9f;
        glm::vec3 Sky{0.6f, 0.55f, 0.5f};
        glm::vec3 Ground{0.4f, 0.32f, 0.27f};
        glm::vec3 Background{0.23f, 0.17f, 0.15f};
    };

    // Obstacle routes address their way-points by index; 14 is the door.
    static constexpr size_t kMinimumWaypoints = 15;

    glm::vec2 RoomMin{0.0f};  // x and z; the walls stand on these bounds
    glm::vec2 RoomMax{0.0f};
    float WallHeight = 3;
    DoorLayout Door;
    glm::vec3 Entrance{0.0f};
    std::vector<TableLayout> Tables;  // fixed order: the tutorial addresses tables by index
    std::vector<StandLayout> Stands;
    glm::vec3 Bin{0.0f};
    glm::vec3 PlayLocation{0.0f};  // where the waiter stands between shifts
    std::vector<NodeLayout> Nodes;  // fixed order: the tutorial addresses nodes by index
    std::vector<glm::vec3> Waypoints;
    std::map<Enum::TutorialTrigger, Volume> TutorialTriggers;
    std::vector<Decoration> Decorations;
    Lighting Light;
    std::array<CameraView, 5> Cameras{};  // by CameraPosition

    // Reads the whole file and checks the walkway against the room
    // (WalkwayChecks). Throws DesignDataError naming the entry that is wrong.
    static RoomLayout FromJson(std::string_view text);

    // The room of the default assets, as a start reads it. Throws
    // DesignDataError when the file is missing or broken.
    static RoomLayout Load();
    // How often Load has read the file since the program started.
    static int Loads();
};

template <>
struct EnumNameTable<RoomLayout::NodeKind> {
    using K = RoomLayout::NodeKind;
    static constexpr std::array<std::pair<K, std::string_view>, 5> Entries{{{K::Intersection, "Intersection"},
                                                                            {K::FoodStand, "FoodStand"},
                                                                            {K::Customer, "Customer"},
                                                                            {K::TrashBin, "TrashBin"},
                                                                            {K::Crash, "Crash"}}};
};

}  // namespace Tamri
