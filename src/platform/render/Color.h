#pragma once
// Colours as palettes write them (0xRRGGBB) and as vertices store them (RGBA8).
#include <glm/glm.hpp>

#include <cstdint>

namespace platform {

inline glm::vec4 Rgb(std::uint32_t hex, float alpha = 1.0f) {
    return {static_cast<float>((hex >> 16) & 0xFF) / 255.0f, static_cast<float>((hex >> 8) & 0xFF) / 255.0f,
            static_cast<float>(hex & 0xFF) / 255.0f, alpha};
}

// Red in the lowest byte, so the bytes lie in memory as R, G, B, A.
std::uint32_t PackColor(const glm::vec4& color);
glm::vec4 UnpackColor(std::uint32_t packed);

}  // namespace platform
