#include "platform/render/Image.h"

#include <stb_image_write.h>

#include <stdexcept>

namespace platform {

Image::Image(int width, int height, std::vector<std::uint8_t> pixels)
    : width_(width), height_(height), pixels_(std::move(pixels)) {
    if (pixels_.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
        throw std::invalid_argument("an image needs width x height RGBA pixels");
    }
}

glm::vec4 Image::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) throw std::out_of_range("pixel outside the image");
    const size_t at = (static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4;
    return glm::vec4(pixels_[at], pixels_[at + 1], pixels_[at + 2], pixels_[at + 3]) / 255.0f;
}

bool Image::WritePng(const std::string& path, std::string* error) const {
    if (Empty()) {
        if (error) *error = "there is no picture to write to " + path;
        return false;
    }
    if (!stbi_write_png(path.c_str(), width_, height_, 4, pixels_.data(), width_ * 4)) {
        if (error) *error = "could not write the picture " + path;
        return false;
    }
    return true;
}

}  // namespace platform
