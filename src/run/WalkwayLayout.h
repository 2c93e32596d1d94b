#pragma once
// The walkway as the layout file (assets/scenes/Restaurant.json) describes
// it: the node volumes in their fixed order (the tutorial addresses nodes by
// index), where the waiter stands between shifts, the room's walls that stop
// him, and where the tutorial's scene triggers are meant to lie. Positions are
// in metres; a volume's size is its footprint [x, z].
#include "data/Enum.h"
#include "data/EnumNames.h"

#include <glm/glm.hpp>

#include <map>
#include <string_view>
#include <vector>

namespace Tamri {

struct RestaurantLayout;

struct WalkwayLayout {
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

    glm::vec2 RoomMin{0.0f};  // x and z
    glm::vec2 RoomMax{0.0f};
    glm::vec3 PlayLocation{0.0f};
    std::vector<NodeLayout> Nodes;
    std::map<Enum::TutorialTrigger, Volume> TutorialTriggers;

    // Reads the walkway and checks it against the room's tables, stands and
    // bin: every customer node names a real table and every table has one,
    // stand nodes reach both places of both stands, the bin has a node, each
    // such node faces what it serves, and no two volumes lie so close that
    // the waiter could stand in both at once. Throws DesignDataError naming
    // the entry that is wrong.
    static WalkwayLayout FromJson(std::string_view text, const RestaurantLayout& room);
};

template <>
struct EnumNameTable<WalkwayLayout::NodeKind> {
    using K = WalkwayLayout::NodeKind;
    static constexpr std::array<std::pair<K, std::string_view>, 5> Entries{{{K::Intersection, "Intersection"},
                                                                            {K::FoodStand, "FoodStand"},
                                                                            {K::Customer, "Customer"},
                                                                            {K::TrashBin, "TrashBin"},
                                                                            {K::Crash, "Crash"}}};
};

}  // namespace Tamri
