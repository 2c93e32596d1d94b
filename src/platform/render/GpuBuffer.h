#pragma once
// Vertices and indices on the graphics side, with the vertex layout bound in
// a vertex array. A stream buffer is refilled every frame; a static one holds
// a mesh or the merged furniture.
#include "platform/render/Mesh.h"

#include <GLES3/gl3.h>

#include <cstdint>
#include <vector>

namespace platform {

class GpuBuffer {
public:
    explicit GpuBuffer(bool stream);
    GpuBuffer(const GpuBuffer&) = delete;
    GpuBuffer& operator=(const GpuBuffer&) = delete;
    ~GpuBuffer();

    void Upload(const std::vector<Vertex>& vertices, const std::vector<std::uint32_t>& indices);
    void Bind() const { glBindVertexArray(vao_); }
    GLsizei IndexCount() const { return indexCount_; }

private:
    GLuint vao_ = 0;
    GLuint vbo_ = 0;
    GLuint ibo_ = 0;
    GLenum usage_;
    size_t vertexCapacity_ = 0;
    size_t indexCapacity_ = 0;
    GLsizei indexCount_ = 0;
};

}  // namespace platform
