#pragma once
// The graphics-side copies of meshes and textures, made on first use and
// remade when a mesh changes. An entry whose mesh or texture is gone is freed
// by Collect, so game code never has to release graphics memory itself.
#include "platform/render/GpuBuffer.h"
#include "platform/render/Mesh.h"
#include "platform/render/Texture.h"

#include <GLES3/gl3.h>

#include <memory>
#include <unordered_map>

namespace platform {

class GpuCache {
public:
    GpuCache() = default;
    GpuCache(const GpuCache&) = delete;
    GpuCache& operator=(const GpuCache&) = delete;
    ~GpuCache();

    const GpuBuffer& MeshBuffer(const std::shared_ptr<Mesh>& mesh);
    GLuint TextureHandle(const std::shared_ptr<Texture>& texture);
    void Collect();

private:
    struct MeshEntry {
        std::weak_ptr<Mesh> source;
        std::uint64_t version = 0;
        std::unique_ptr<GpuBuffer> buffer;
    };
    struct TextureEntry {
        std::weak_ptr<Texture> source;
        GLuint handle = 0;
    };

    std::unordered_map<std::uint64_t, MeshEntry> meshes_;
    std::unordered_map<std::uint64_t, TextureEntry> textures_;
};

}  // namespace platform
