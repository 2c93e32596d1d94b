#include "platform/render/GpuCache.h"

namespace platform {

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
    glGenerateMipmap(GL_TEXTURE_2D);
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
