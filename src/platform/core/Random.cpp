/*
 * Draws every number from one Mersenne Twister, seeded from the system's random device on first
 * use. Seed restarts the sequence, and since all callers share it, one extra draw shifts every
 * later result.
 */
#include "platform/core/Random.h"

#include <random>

namespace platform {
namespace {

std::mt19937& Generator() {
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}

}  // namespace

void Random::Seed(std::uint32_t seed) { Generator().seed(seed); }

float Random::Value() {
    // Dividing by the largest draw puts both 0 and 1 in reach.
    return static_cast<float>(static_cast<double>(Generator()()) / 4294967295.0);
}

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // Widened first, because max - min can overflow an int.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    // Lemire's multiply-shift keeps the draw unbiased without a modulo.
    std::uint64_t product = static_cast<std::uint64_t>(Generator()()) * span;
    auto low = static_cast<std::uint32_t>(product);
    if (low < span) {
        // This is 2^32 mod span, 6 for a span of 10: low words under it are drawn again. It is
        // below span, so most draws skip the division.
        const auto threshold = static_cast<std::uint32_t>((0x100000000ULL - span) % span);
        while (low < threshold) {
            product = static_cast<std::uint64_t>(Generator()()) * span;
            low = static_cast<std::uint32_t>(product);
        }
    }
    // The high word is the result: for Range(5, 15), a draw of 3000000000 times 10 has high word
    // 6, giving 11.
    return static_cast<int>(min + static_cast<std::int64_t>(product >> 32));
}

}  // namespace platform
