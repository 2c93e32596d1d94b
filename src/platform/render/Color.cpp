/*
 * Converts colours between four floats and one 32-bit value of eight bits a channel; packing
 * rounds, so a round trip may shift a channel by up to half a step of 1/255.
 */
#include "platform/render/Color.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// The clamp keeps a channel within its eight bits, as a larger value would spill into its
// neighbour when shifted. 0.5 becomes 127.5 and rounds to 128.
std::uint32_t Channel(float value) {
    return static_cast<std::uint32_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

std::uint32_t PackColor(const glm::vec4& color) {
    return Channel(color.r) | (Channel(color.g) << 8) | (Channel(color.b) << 16) | (Channel(color.a) << 24);
}

glm::vec4 UnpackColor(std::uint32_t packed) {
    return {static_cast<float>(packed & 0xFF) / 255.0f, static_cast<float>((packed >> 8) & 0xFF) / 255.0f,
            static_cast<float>((packed >> 16) & 0xFF) / 255.0f, static_cast<float>((packed >> 24) & 0xFF) / 255.0f};
}

}  // namespace platform
