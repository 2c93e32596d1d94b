#pragma once
// A triangle mesh in the memory of the program: positions, normals, texture
// coordinates and a colour per vertex. The renderer uploads it when it first
// draws it and again after each change; a mesh holds no graphics handle, so
// game code may build and keep meshes without a graphics context.
#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

namespace platform {

struct Vertex {
    glm::vec3 position{0.0f};
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    glm::vec2 uv{0.0f};
    std::uint32_t color = 0xFFFFFFFFu;  // PackColor
};

class Mesh {
public:
    Mesh();
    Mesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices);

    const std::vector<Vertex>& Vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& Indices() const { return indices_; }
    void Set(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices);

    size_t TriangleCount() const { return indices_.size() / 3; }
    bool Empty() const { return indices_.empty(); }
    const glm::vec3& BoundsMin() const { return boundsMin_; }
    const glm::vec3& BoundsMax() const { return boundsMax_; }

    // Unique for the process; the version grows with every Set.
    std::uint64_t Id() const { return id_; }
    std::uint64_t Version() const { return version_; }

private:
    void ComputeBounds();

    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
    glm::vec3 boundsMin_{0.0f};
    glm::vec3 boundsMax_{0.0f};
    std::uint64_t id_;
    std::uint64_t version_ = 1;
};

}  // namespace platform
