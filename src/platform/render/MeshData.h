#pragma once
// The vertices and indices of a mesh, held once however many meshes show
// them. Builders make many figures alike (every pooled customer of a look is
// the same set of parts), and the renderer merges the furniture and the
// moving figures from these arrays on the CPU, so they stay in memory for as
// long as a mesh uses them; sharing them is what keeps that small.
#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

struct Vertex {
    glm::vec3 position{0.0f};
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    glm::vec2 uv{0.0f};
    std::uint32_t color = 0xFFFFFFFFu;  // PackColor
};

struct MeshData {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;

    // The arrays of an earlier call with the same content while any mesh still
    // holds them, otherwise a copy of these, kept for later calls.
    static std::shared_ptr<const MeshData> Shared(const std::vector<Vertex>& vertices,
                                                  const std::vector<std::uint32_t>& indices);
    // How many distinct arrays the process holds now (for tests and benchmarks).
    static size_t SharedCount();
};

}  // namespace platform
