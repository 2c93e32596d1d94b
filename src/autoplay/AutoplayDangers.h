#pragma once
// What can trip the waiter, as the autoplay bot watches it: the obstacle
// walking through the room (where it heads and how fast) and a banana peel on
// the floor. It tells how soon a way the waiter might skate would bring him
// too close to one of them, and marks for the route the stretches of lane
// they make dear, so that he goes round when there is a way round.
#include "autoplay/AutoplayRoute.h"

#include <glm/glm.hpp>

#include <array>
#include <span>

namespace Tamri {

class Restaurant;

class AutoplayDangers {
public:
    // How far ahead, in seconds, a way is checked.
    static constexpr float kHorizon = 1.0f;

    // Reads where this frame's obstacle and peel are.
    void Gather(const Restaurant& restaurant);
    std::span<const AutoplayRoute::Hazard> Hazards() const { return {hazards.data(), hazardCount}; }
    // Seconds until a waiter who stands for wait seconds and then skates
    // along points at speed comes too close to a danger; infinity when that
    // does not happen within the horizon (longer when he stands: he must be
    // clear when he skates on).
    float TimeToHit(std::span<const glm::vec2> points, float speed, float wait) const;

private:
    struct Danger {
        glm::vec2 Position{0.0f};
        glm::vec2 Velocity{0.0f};
        float StopsIn = 0;  // seconds until it reaches where it heads
        float Radius = 0;
        float Speed = 0;
    };

    void Add(const Danger& danger, float penalty, int samples);

    std::array<Danger, 2> dangers{};
    size_t dangerCount = 0;
    std::array<AutoplayRoute::Hazard, 8> hazards{};
    size_t hazardCount = 0;
};

}  // namespace Tamri
