#pragma once
// Vertices and indices on the graphics side, with the vertex layout bound in
// a vertex array. A stream buffer is refilled every frame (the moving figures,
// written in place); a static one holds a mesh or the merged furniture, at
// exactly its size.
#include "platform/render/Mesh.h"

#include <GLES3/gl3.h>

#include <cstdint>
#include <vector>

namespace platform {

class GpuBuffer {
public:
    // Where Map lets the caller write: room for the vertices and indices asked for.
    struct Room {
        Vertex* vertices = nullptr;
        std::uint32_t* indices = nullptr;
        explicit operator bool() const { return vertices != nullptr && indices != nullptr; }
    };

    explicit GpuBuffer(bool stream);
    GpuBuffer(const GpuBuffer&) = delete;
    GpuBuffer& operator=(const GpuBuffer&) = delete;
    ~GpuBuffer();

    void Upload(const std::vector<Vertex>& vertices, const std::vector<std::uint32_t>& indices);
    // Opens the buffer, sized for this many vertices and indices, for the caller
    // to write in place, so that no copy of its content need be kept on the CPU
    // side; Unmap closes it. An empty room when the driver cannot map it
    // (nothing is open then: Upload instead).
    Room Map(size_t vertexCount, size_t indexCount);
    // False when the driver lost what was written while it was open.
    bool Unmap();
    void Bind() const { glBindVertexArray(vao_); }
    GLsizei IndexCount() const { return indexCount_; }

private:
    void Reserve(size_t vertexBytes, size_t indexBytes);

    GLuint vao_ = 0;
    GLuint vbo_ = 0;
    GLuint ibo_ = 0;
    GLenum usage_;
    size_t vertexCapacity_ = 0;
    size_t indexCapacity_ = 0;
    GLsizei indexCount_ = 0;
};

}  // namespace platform
