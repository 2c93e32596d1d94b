/*
 * Treats the arrays of a mesh as immutable and replaces them whole: new arrays are checked,
 * stored, measured for bounds and then counted as a new version. Several meshes may point at the
 * same arrays, so nothing here edits them in place. The data pointer starts at a shared empty set,
 * which gives the accessors something to read at once.
 */
#include "platform/render/Mesh.h"

#include <atomic>
#include <stdexcept>

namespace platform {
namespace {

std::uint64_t NextMeshId() {
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}

const std::shared_ptr<const MeshData>& NoData() {
    static const auto none = std::make_shared<const MeshData>();
    return none;
}

}  // namespace

Mesh::Mesh() : data_(NoData()), id_(NextMeshId()) {}

Mesh::Mesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices) : data_(NoData()), id_(NextMeshId()) {
    Set(std::move(vertices), std::move(indices));
}

// A null pointer leaves an empty mesh at version 1; real data makes it 2.
Mesh::Mesh(std::shared_ptr<const MeshData> data) : data_(NoData()), id_(NextMeshId()) {
    if (!data) return;
    Check(data->vertices, data->indices);
    data_ = std::move(data);
    ComputeBounds();
    ++version_;
}

void Mesh::Check(const std::vector<Vertex>& vertices, const std::vector<std::uint32_t>& indices) const {
    if (indices.size() % 3 != 0) throw std::invalid_argument("a mesh needs whole triangles");
    for (std::uint32_t index : indices) {
        if (index >= vertices.size()) throw std::out_of_range("a mesh index points past its vertices");
    }
}

void Mesh::Set(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices) {
    // Checked before anything is replaced, so a throw leaves the old arrays, bounds and version.
    Check(vertices, indices);
    data_ = std::make_shared<const MeshData>(MeshData{std::move(vertices), std::move(indices)});
    ComputeBounds();
    ++version_;
}

void Mesh::SetCoarse(std::shared_ptr<const Mesh> coarse, float pixels) {
    coarse_ = std::move(coarse);
    coarsePixels_ = coarse_ ? pixels : 0.0f;
}

void Mesh::ComputeBounds() {
    const std::vector<Vertex>& vertices = Vertices();
    if (vertices.empty()) {
        boundsMin_ = boundsMax_ = glm::vec3(0.0f);
        return;
    }
    // Seeded from a vertex, as a zero start would pull the origin into the bounds.
    boundsMin_ = boundsMax_ = vertices.front().position;
    for (const Vertex& v : vertices) {
        boundsMin_ = glm::min(boundsMin_, v.position);
        boundsMax_ = glm::max(boundsMax_, v.position);
    }
}

}  // namespace platform
