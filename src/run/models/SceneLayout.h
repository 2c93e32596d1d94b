#pragma once
// What the layout file (assets/scenes/Restaurant.json) says about how the
// room looks, beside the door and tables the run reads (RestaurantLayout):
// the room's walls, the food stands and their plate places, the bin, the
// walkway nodes and obstacle way-points when the file has them, the
// decoration, the light and the five camera views. Positions are in metres.
#include "data/Enum.h"
#include "run/CameraRig.h"

#include <glm/glm.hpp>

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace Tamri {

struct SceneLayout {
    struct StandLayout {
        Enum::FoodDirection Side = Enum::FoodDirection::Left;
        glm::vec3 Position{0.0f};
        float Yaw = 0;
        std::array<glm::vec3, 2> Places{};  // in the room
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

    glm::vec2 RoomMin{0.0f};  // x and z
    glm::vec2 RoomMax{0.0f};
    float WallHeight = 3;
    std::vector<StandLayout> Stands;
    glm::vec3 Bin{0.0f};
    std::vector<glm::vec3> Nodes;
    std::vector<glm::vec3> WayPoints;
    std::vector<Decoration> Decorations;
    Lighting Light;
    std::array<CameraView, 5> Cameras{};  // by CameraPosition

    // Throws DesignDataError naming the entry that is wrong.
    static SceneLayout FromJson(std::string_view text);
};

}  // namespace Tamri
