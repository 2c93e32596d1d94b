#pragma once
// A picture read back from the renderer: RGBA8, rows from the top, as PNG
// files store them.
#include <glm/glm.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

class Image {
public:
    Image() = default;
    Image(int width, int height, std::vector<std::uint8_t> pixels);

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Empty() const { return pixels_.empty(); }
    const std::vector<std::uint8_t>& Pixels() const { return pixels_; }
    // x from the left, y from the top; colour channels in [0, 1].
    glm::vec4 Pixel(int x, int y) const;

    // False with a reason in error when the file cannot be written in full.
    bool WritePng(const std::string& path, std::string* error) const;
    // JPEG when the name ends in .jpg or .jpeg (any case), else PNG.
    bool Write(const std::string& path, std::string* error) const;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> pixels_;
};

}  // namespace platform
