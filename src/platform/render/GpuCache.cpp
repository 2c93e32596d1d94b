#include "platform/render/GpuCache.h"

#include <algorithm>
#include <vector>

namespace platform {
namespace {

bool PowerOfTwo(int n) { return n > 0 && (n & (n - 1)) == 0; }

// The next smaller level of a power-of-two RGBA8 picture: each pixel the mean
// of the two pairs below it, each pair's mean rounded half up and then the
// mean of the two rounded the same way, as the software rasteriser makes it,
// so the picture stays as it was. A side of one pixel stays one.
std::vector<std::uint8_t> HalfSize(const std::vector<std::uint8_t>& rgba, int width, int height) {
    const int w = std::max(1, width / 2), h = std::max(1, height / 2);
    const int dx = width > 1 ? 1 : 0, dy = height > 1 ? 1 : 0;
    std::vector<std::uint8_t> half(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    const auto at = [&](int x, int y, int k) { return static_cast<unsigned>(rgba[(static_cast<size_t>(y) * width + x) * 4 + k]); };
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const int sx = x * 2, sy = y * 2;
            for (int k = 0; k < 4; ++k) {
                const unsigned top = (at(sx, sy, k) + at(sx + dx, sy, k) + 1) / 2;
                const unsigned bottom = (at(sx, sy + dy, k) + at(sx + dx, sy + dy, k) + 1) / 2;
                half[(static_cast<size_t>(y) * w + x) * 4 + k] = static_cast<std::uint8_t>((top + bottom + 1) / 2);
            }
        }
    }
    return half;
}

// Levels below the first, made here rather than by the driver: a software
// rasteriser makes them by compiling a drawing program of its own, a dear step
// in the first frame. Pictures of other sizes are left to the driver.
void UploadLevels(const Texture& texture) {
    if (!PowerOfTwo(texture.Width()) || !PowerOfTwo(texture.Height())) {
        glGenerateMipmap(GL_TEXTURE_2D);
        return;
    }
    std::vector<std::uint8_t> level = texture.Pixels();
    int width = texture.Width(), height = texture.Height();
    for (GLint n = 1; width > 1 || height > 1; ++n) {
        level = HalfSize(level, width, height);
        width = std::max(1, width / 2);
        height = std::max(1, height / 2);
        glTexImage2D(GL_TEXTURE_2D, n, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, level.data());
    }
}

}  // namespace

GpuCache::~GpuCache() {
    for (auto& [id, entry] : textures_) glDeleteTextures(1, &entry.handle);
}

const GpuBuffer& GpuCache::MeshBuffer(const std::shared_ptr<Mesh>& mesh) {
    MeshEntry& entry = meshes_[mesh->Id()];
    if (!entry.buffer) {
        entry.buffer = std::make_unique<GpuBuffer>(false);
        entry.source = mesh;
    }
    if (entry.version != mesh->Version()) {
        entry.buffer->Upload(mesh->Vertices(), mesh->Indices());
        entry.version = mesh->Version();
    }
    return *entry.buffer;
}

GLuint GpuCache::TextureHandle(const std::shared_ptr<Texture>& texture) {
    TextureEntry& entry = textures_[texture->Id()];
    if (entry.handle != 0) return entry.handle;
    entry.source = texture;
    glGenTextures(1, &entry.handle);
    glBindTexture(GL_TEXTURE_2D, entry.handle);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture->Width(), texture->Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 texture->Pixels().data());
    UploadLevels(*texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return entry.handle;
}

void GpuCache::Collect() {
    std::erase_if(meshes_, [](const auto& item) { return item.second.source.expired(); });
    std::erase_if(textures_, [](auto& item) {
        if (!item.second.source.expired()) return false;
        glDeleteTextures(1, &item.second.handle);
        return true;
    });
}

}  // namespace platform
