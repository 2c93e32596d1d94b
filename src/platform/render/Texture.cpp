/*
 * Makes CPU-side RGBA textures, either decoded from an asset or computed as white pictures whose
 * shape lies only in the alpha. Both routes end in the constructor, which checks the pixel count
 * and takes a fresh id. Loading reports failure by logging and returning null, while the
 * constructor throws.
 */
#include "platform/render/Texture.h"

#include "platform/assets/AssetSource.h"
#include "platform/core/Log.h"

#include <stb_image.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>

namespace platform {
namespace {

std::uint64_t NextTextureId() {
    // Counting starts at 1, so 0 is not handed out first; the atomic keeps ids distinct when
    // threads create textures at once.
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}

// A white picture whose alpha is alpha(x, y) for x and y in [-1, 1].
std::shared_ptr<Texture> WhiteWithAlpha(int size, const std::function<float(float, float)>& alpha) {
    std::vector<std::uint8_t> pixels(static_cast<size_t>(size * size * 4), 255);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Samples at pixel centres, so the picture is symmetric: with size 64, x = 0 gives
            // -0.984 and x = 63 gives 0.984.
            const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(size) * 2.0f - 1.0f;
            const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(size) * 2.0f - 1.0f;
            const float a = std::clamp(alpha(u, v), 0.0f, 1.0f);
            pixels[static_cast<size_t>((y * size + x) * 4 + 3)] = static_cast<std::uint8_t>(std::lround(a * 255.0f));
        }
    }
    return std::make_shared<Texture>(size, size, std::move(pixels));
}

}  // namespace

Texture::Texture(int width, int height, std::vector<std::uint8_t> pixels)
    : width_(width), height_(height), pixels_(std::move(pixels)), id_(NextTextureId()) {
    // Tests pixels_ because the parameter has already been moved from.
    if (width <= 0 || height <= 0 || pixels_.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
        throw std::invalid_argument("a texture needs width x height RGBA pixels");
    }
}

std::shared_ptr<Texture> Texture::Load(const AssetSource& source, std::string_view address) {
    const auto path = source.Resolve(address);
    const auto bytes = path ? source.ReadBytes(*path) : std::nullopt;
    if (!bytes) {
        Log::Error("Texture not found: " + std::string(address));
        return nullptr;
    }
    int width = 0, height = 0, channels = 0;
    // The final 4 forces RGBA whatever the file holds, which gives the byte count the constructor
    // demands.
    stbi_uc* data = stbi_load_from_memory(bytes->data(), static_cast<int>(bytes->size()), &width, &height, &channels, 4);
    if (!data) {
        Log::Error("Texture " + std::string(address) + " could not be decoded: " + stbi_failure_reason());
        return nullptr;
    }
    std::vector<std::uint8_t> pixels(data, data + static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    stbi_image_free(data);
    return std::make_shared<Texture>(width, height, std::move(pixels));
}

std::shared_ptr<Texture> Texture::SoftDisc() {
    static const std::shared_ptr<Texture> disc = WhiteWithAlpha(64, [](float u, float v) {
        const float r = std::sqrt(u * u + v * v);
        // Opaque up to r = 0.4, then a smoothstep down to 0 at r = 1; r = 0.7 gives edge 0.5 and
        // alpha 0.5.
        const float edge = std::clamp((1.0f - r) / 0.6f, 0.0f, 1.0f);
        return edge * edge * (3.0f - 2.0f * edge);
    });
    return disc;
}

std::shared_ptr<Texture> Texture::Sparkle() {
    static const std::shared_ptr<Texture> sparkle = WhiteWithAlpha(64, [](float u, float v) {
        const float r = std::sqrt(u * u + v * v);
        const float core = std::exp(-r * r * 18.0f);
        // The product u * v is near 0 along both axes, which leaves a four-pointed star fading out
        // at r = 1. Near the centre the sum approaches 2 and relies on the clamp in
        // WhiteWithAlpha.
        const float rays = std::exp(-std::abs(u * v) * 90.0f) * std::max(0.0f, 1.0f - r);
        return core + rays;
    });
    return sparkle;
}

}  // namespace platform
