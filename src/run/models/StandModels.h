#pragma once
// The six looks of a food stand, one per dish: a counter, a striped awning,
// the station that cooks the dish (wok, grill, soup pot, fryer, griddle, pizza
// oven) and a board with the dish itself, large, on top. Each look carries its
// two plate places, "Place0" and "Place1", with the dish on them. The front
// faces the stand's +Z.
#include "data/Enum.h"
#include "platform/core/GameObject.h"

#include <glm/glm.hpp>

#include <array>

namespace Tamri {

class StandModels {
public:
    // Named after the dish; places are in the stand's own frame.
    static platform::GameObject* Build(platform::GameObject& parent, Enum::Food food,
                                       const std::array<glm::vec3, 2>& places);
};

}  // namespace Tamri
