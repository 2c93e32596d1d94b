#pragma once
// An RGBA picture for materials, kept in the memory of the program and
// uploaded by the renderer on first use, like a Mesh.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace platform {

class AssetSource;

class Texture {
public:
    // Pixels are RGBA8, rows from the top.
    Texture(int width, int height, std::vector<std::uint8_t> pixels);

    // A PNG or JPEG from the assets; null (and a logged reason) when it cannot be read.
    static std::shared_ptr<Texture> Load(const AssetSource& source, std::string_view address);
    // A white disc whose alpha falls off softly to the rim: blob shadows and round particles.
    static std::shared_ptr<Texture> SoftDisc();
    // A white four-pointed star with a glowing core: sparkles.
    static std::shared_ptr<Texture> Sparkle();

    int Width() const { return width_; }
    int Height() const { return height_; }
    const std::vector<std::uint8_t>& Pixels() const { return pixels_; }
    std::uint64_t Id() const { return id_; }

private:
    int width_;
    int height_;
    std::vector<std::uint8_t> pixels_;
    std::uint64_t id_;
};

}  // namespace platform
