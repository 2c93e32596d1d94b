#include "platform/render/Mesh.h"

#include <atomic>
#include <stdexcept>

namespace platform {
namespace {

std::uint64_t NextMeshId() {
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}

}  // namespace

Mesh::Mesh() : id_(NextMeshId()) {}

Mesh::Mesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices) : id_(NextMeshId()) {
    Set(std::move(vertices), std::move(indices));
}

void Mesh::Set(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices) {
    if (indices.size() % 3 != 0) throw std::invalid_argument("a mesh needs whole triangles");
    for (std::uint32_t index : indices) {
        if (index >= vertices.size()) throw std::out_of_range("a mesh index points past its vertices");
    }
    vertices_ = std::move(vertices);
    indices_ = std::move(indices);
    ComputeBounds();
    ++version_;
}

void Mesh::ComputeBounds() {
    if (vertices_.empty()) {
        boundsMin_ = boundsMax_ = glm::vec3(0.0f);
        return;
    }
    boundsMin_ = boundsMax_ = vertices_.front().position;
    for (const Vertex& v : vertices_) {
        boundsMin_ = glm::min(boundsMin_, v.position);
        boundsMax_ = glm::max(boundsMax_, v.position);
    }
}

}  // namespace platform
