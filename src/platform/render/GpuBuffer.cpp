#include "platform/render/GpuBuffer.h"

#include <cstddef>

namespace platform {
namespace {

// A stream buffer grows with room to spare, as what it holds changes from frame
// to frame. A static one is sized to what it holds: a software rasteriser keeps
// every buffer in the process's own memory, and room to spare there is memory
// nothing uses.
size_t CapacityFor(size_t bytes, GLenum usage) { return usage == GL_STREAM_DRAW ? bytes + bytes / 2 : bytes; }

// A static buffer is made again at exactly its size when that changes; a stream
// one gets fresh storage every time, growing with room to spare, so the driver
// need not wait for the frame that still reads the old.
void Respecify(GLenum target, size_t bytes, size_t& capacity, GLenum usage) {
    if (usage == GL_STREAM_DRAW) {
        if (bytes > capacity) capacity = CapacityFor(bytes, usage);
    } else if (bytes == capacity) {
        return;
    } else {
        capacity = bytes;
    }
    glBufferData(target, static_cast<GLsizeiptr>(capacity), nullptr, usage);
}

void Fill(GLenum target, size_t bytes, const void* data, size_t& capacity, GLenum usage) {
    Respecify(target, bytes, capacity, usage);
    if (bytes > 0) glBufferSubData(target, 0, static_cast<GLsizeiptr>(bytes), data);
}

}  // namespace

GpuBuffer::GpuBuffer(bool stream) : usage_(stream ? GL_STREAM_DRAW : GL_STATIC_DRAW) {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ibo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    constexpr auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(Vertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<const void*>(offsetof(Vertex, color)));
    glBindVertexArray(0);
}

GpuBuffer::~GpuBuffer() {
    glDeleteVertexArrays(1, &vao_);
    glDeleteBuffers(1, &vbo_);
    glDeleteBuffers(1, &ibo_);
}

void GpuBuffer::Upload(const std::vector<Vertex>& vertices, const std::vector<std::uint32_t>& indices) {
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    Fill(GL_ARRAY_BUFFER, vertices.size() * sizeof(Vertex), vertices.data(), vertexCapacity_, usage_);
    Fill(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(std::uint32_t), indices.data(), indexCapacity_, usage_);
    indexCount_ = static_cast<GLsizei>(indices.size());
    glBindVertexArray(0);
}

void GpuBuffer::Reserve(size_t vertexBytes, size_t indexBytes) {
    Respecify(GL_ARRAY_BUFFER, vertexBytes, vertexCapacity_, usage_);
    Respecify(GL_ELEMENT_ARRAY_BUFFER, indexBytes, indexCapacity_, usage_);
}

GpuBuffer::Room GpuBuffer::Map(size_t vertexCount, size_t indexCount) {
    // A driver may not map an empty range; there is nothing to write anyway.
    if (vertexCount == 0 || indexCount == 0) return {};
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    Reserve(vertexCount * sizeof(Vertex), indexCount * sizeof(std::uint32_t));
    constexpr GLbitfield access = GL_MAP_WRITE_BIT | GL_MAP_INVALIDATE_BUFFER_BIT;
    Room room;
    room.vertices = static_cast<Vertex*>(
        glMapBufferRange(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vertexCount * sizeof(Vertex)), access));
    room.indices = static_cast<std::uint32_t*>(glMapBufferRange(
        GL_ELEMENT_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(indexCount * sizeof(std::uint32_t)), access));
    if (!room) {
        if (room.vertices) glUnmapBuffer(GL_ARRAY_BUFFER);
        if (room.indices) glUnmapBuffer(GL_ELEMENT_ARRAY_BUFFER);
        glBindVertexArray(0);
        return {};
    }
    indexCount_ = static_cast<GLsizei>(indexCount);
    glBindVertexArray(0);
    return room;
}

bool GpuBuffer::Unmap() {
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    const bool vertices = glUnmapBuffer(GL_ARRAY_BUFFER) == GL_TRUE;
    const bool indices = glUnmapBuffer(GL_ELEMENT_ARRAY_BUFFER) == GL_TRUE;
    glBindVertexArray(0);
    return vertices && indices;
}

}  // namespace platform
