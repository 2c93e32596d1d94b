#pragma once
// Lays the markers over the room out on the canvas so that none covers
// another or an area kept clear (the food stands, whose counters show the
// ready plates). Each marker in turn takes the free spot nearest to where it
// wants to be; the spot it had in the last frame is tried first, so that a
// marker does not hop as others come and go. A frame's layout makes nothing
// once the lists have grown to the busiest room.
#include <glm/glm.hpp>

#include <vector>

namespace Tamri {

class MarkerLayout {
public:
    // Canvas units, +y up. Boxes that only touch do not overlap.
    struct Box {
        glm::vec2 Min{0.0f};
        glm::vec2 Max{0.0f};

        bool Overlaps(const Box& other) const {
            return Min.x < other.Max.x && other.Min.x < Max.x && Min.y < other.Max.y && other.Min.y < Max.y;
        }
        Box Moved(glm::vec2 by) const { return {Min + by, Max + by}; }
    };

    // How far a marker may be moved from where it wants to be.
    static constexpr float kReach = 240.0f;

    // Starts a frame's layout: markers stay inside bounds; nothing is placed.
    void Begin(const Box& bounds);
    void KeepClear(const Box& box);
    // The move that brings wanted to the nearest free spot, trying the move
    // previous first; the spot is then taken. When no spot within reach is
    // free, the one on the canvas that covers least is taken.
    glm::vec2 Place(const Box& wanted, glm::vec2 previous);
    bool IsFree(const Box& box) const;

private:
    bool InBounds(const Box& box) const;
    float Covered(const Box& box) const;

    Box bounds_;
    std::vector<Box> taken_;
};

}  // namespace Tamri
