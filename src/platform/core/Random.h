#pragma once
// The one global generator. The game never seeds it; a test or a replay does
// (--seed), which makes a whole run reproducible.
#include <cstdint>

namespace platform {

class Random {
public:
    static void Seed(std::uint32_t seed);
    // A float in [0, 1], both ends included.
    static float Value();
    // A float in [min, max], both ends included.
    static float Range(float min, float max);
    // An integer in [min, max), the upper bound excluded; min when max <= min.
    static int Range(int min, int max);
};

}  // namespace platform
