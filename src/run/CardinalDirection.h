#pragma once
// The eight swipe directions as screen vectors, +y up. The diagonals are not
// normalised: against a normalised swipe their dot products run higher than
// a straight direction's would, which is what lets eight-direction detection
// give the straight directions only a narrow cone.
#include <glm/glm.hpp>

struct CardinalDirection {
    static constexpr glm::vec2 Up{0.0f, 1.0f};
    static constexpr glm::vec2 Down{0.0f, -1.0f};
    static constexpr glm::vec2 Right{1.0f, 0.0f};
    static constexpr glm::vec2 Left{-1.0f, 0.0f};
    static constexpr glm::vec2 UpRight{1.0f, 1.0f};
    static constexpr glm::vec2 UpLeft{-1.0f, 1.0f};
    static constexpr glm::vec2 DownRight{1.0f, -1.0f};
    static constexpr glm::vec2 DownLeft{-1.0f, -1.0f};
};
