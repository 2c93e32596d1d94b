/*
 * Holds a block of RGBA8 pixels and writes it out as PNG or JPEG. The encoder first fills a byte
 * vector through Append, and only then does WriteFile open the file, so a failed encoding leaves
 * an existing file untouched. Encoding and file errors come back as false with a reason, for which
 * the caller may pass null; a wrong pixel count or a position outside the picture throws instead.
 */
#include "platform/render/Image.h"

#include <stb_image_write.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>

namespace platform {
namespace {

constexpr int kJpegQuality = 92;

// The encoder hands over its output in pieces, in order; context is the vector that gathers them.
void Append(void* context, void* data, int size) {
    auto* bytes = static_cast<std::vector<std::uint8_t>*>(context);
    const auto* from = static_cast<const std::uint8_t*>(data);
    bytes->insert(bytes->end(), from, from + size);
}

bool IsJpegName(const std::string& path) {
    const auto dot = path.rfind('.');
    if (dot == std::string::npos) return false;
    std::string extension = path.substr(dot + 1);
    // The unsigned char matters, as tolower is undefined for negative values. Only the text after
    // the last dot counts: "a.JPG" is a JPEG, "a.jpg.png" is not.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == "jpg" || extension == "jpeg";
}

// The encoder's own file writing ignores a failed write or close (a full disk
// passes as success), so the bytes are written here and every step is checked.
bool WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes, std::string* error) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        if (error) *error = "cannot open " + path + ": " + std::strerror(errno);
        return false;
    }
    // The flush forces buffered bytes out now, so that a full disk shows while errno still tells
    // of the write.
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() && std::fflush(file) == 0;
    // Saved because fclose may overwrite errno; the message takes the later value only when the
    // write succeeded and the close failed.
    const int writeErrno = errno;
    const bool closed = std::fclose(file) == 0;
    if (!written || !closed) {
        if (error) *error = "cannot write " + path + ": " + std::strerror(written ? errno : writeErrno);
        return false;
    }
    return true;
}

}  // namespace

Image::Image(int width, int height, std::vector<std::uint8_t> pixels)
    : width_(width), height_(height), pixels_(std::move(pixels)) {
    // Tests the member, as the argument has been moved from by now. The factors are widened first
    // so that the product is not worked out in int; a 2 x 3 picture needs 24 bytes.
    if (pixels_.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
        throw std::invalid_argument("an image needs width x height RGBA pixels");
    }
}

glm::vec4 Image::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) throw std::out_of_range("pixel outside the image");
    // Four bytes a pixel in rows without padding: in a picture 4 wide, x 1 and y 2 start at (2 * 4
    // + 1) * 4 = 36.
    const size_t at = (static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4;
    return glm::vec4(pixels_[at], pixels_[at + 1], pixels_[at + 2], pixels_[at + 3]) / 255.0f;
}

bool Image::WritePng(const std::string& path, std::string* error) const {
    if (Empty()) {
        if (error) *error = "there is no picture to write to " + path;
        return false;
    }
    std::vector<std::uint8_t> bytes;
    if (!stbi_write_png_to_func(Append, &bytes, width_, height_, 4, pixels_.data(), width_ * 4)) {
        if (error) *error = "could not encode the picture " + path;
        return false;
    }
    return WriteFile(path, bytes, error);
}

bool Image::Write(const std::string& path, std::string* error) const {
    if (!IsJpegName(path)) return WritePng(path, error);
    if (Empty()) {
        if (error) *error = "there is no picture to write to " + path;
        return false;
    }
    std::vector<std::uint8_t> bytes;
    // JPEG has no alpha: the colour channels are written as they are.
    if (!stbi_write_jpg_to_func(Append, &bytes, width_, height_, 4, pixels_.data(), kJpegQuality)) {
        if (error) *error = "could not encode the picture " + path;
        return false;
    }
    return WriteFile(path, bytes, error);
}

}  // namespace platform
