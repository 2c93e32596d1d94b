#pragma once
// An axis-aligned rectangle in interface units.
#include <glm/glm.hpp>

namespace platform::ui {

struct Rect {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};

    static Rect FromPositionSize(glm::vec2 position, glm::vec2 size) { return {position, position + size}; }

    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    glm::vec2 Size() const { return max - min; }
    glm::vec2 Center() const { return (min + max) * 0.5f; }
    bool Contains(glm::vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    // The point at (0, 0) bottom left to (1, 1) top right.
    glm::vec2 PointAt(glm::vec2 normalized) const { return min + Size() * normalized; }
    bool operator==(const Rect&) const = default;
};

}  // namespace platform::ui
