#pragma once
// What happened in one shift, counted where it happens: the groups that left
// served or angry, the waiter's crashes and the power-ups fired. The run keeps
// one (Restaurant::Statistics), cleared when a shift begins and left as it
// stands when the shift ends, for whoever reports on it.
#include <cstdint>

namespace Tamri {

struct RunStatistics {
    std::int32_t GroupsServed = 0;
    std::int32_t GroupsAngry = 0;
    std::int32_t Crashes = 0;
    std::int32_t PowerUps = 0;

    // A group leaves either fully served or out of patience.
    void GroupLeft(bool served, bool angry) {
        GroupsServed += served ? 1 : 0;
        GroupsAngry += angry ? 1 : 0;
    }
};

}  // namespace Tamri
