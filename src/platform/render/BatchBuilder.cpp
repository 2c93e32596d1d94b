/*
 * Collects transformed meshes and quads into one vertex and one index stream, split into ranges by
 * material and layer. Clear picks the destination, Begin opens a range, and Append or AppendQuad
 * extends the last one, so Begin must come before them. The counts run the same way for both
 * destinations.
 */
#include "platform/render/BatchBuilder.h"

#include "platform/render/Color.h"

#include <stdexcept>

namespace platform {

void BatchBuilder::Clear() { Clear(nullptr, 0, nullptr, 0); }

void BatchBuilder::Clear(Vertex* vertices, size_t vertexRoom, std::uint32_t* indices, size_t indexRoom) {
    // clear keeps the capacity, so a build repeated every frame soon stops allocating.
    vertices_.clear();
    indices_.clear();
    ranges_.clear();
    roomVertices_ = vertices;
    roomIndices_ = indices;
    vertexRoom_ = vertexRoom;
    indexRoom_ = indexRoom;
    vertexCount_ = 0;
    indexCount_ = 0;
}

void BatchBuilder::PutVertex(const Vertex& v) {
    if (roomVertices_) roomVertices_[vertexCount_] = v;
    else vertices_.push_back(v);
    ++vertexCount_;
}

void BatchBuilder::PutIndex(std::uint32_t index) {
    if (roomIndices_) roomIndices_[indexCount_] = index;
    else indices_.push_back(index);
    ++indexCount_;
}

// Checked once per mesh, before anything of it is written: past the room lies
// memory that is not the buffer's.
void BatchBuilder::CheckRoom(size_t vertices, size_t indices) const {
    if (!roomVertices_) return;
    // With 10 vertices written and room for 12, a quad's 4 are refused and nothing of it is
    // stored.
    if (vertexCount_ + vertices > vertexRoom_ || indexCount_ + indices > indexRoom_) {
        throw std::length_error("a merge needs more room than its buffer was given");
    }
}

void BatchBuilder::Begin(const std::shared_ptr<Material>& material, int layer) {
    // Only the last range is compared, so the order of drawing is kept: materials A, B, A give
    // three ranges.
    if (!ranges_.empty() && ranges_.back().material == material && ranges_.back().layer == layer) return;
    ranges_.push_back({material, layer, indexCount_, 0});
}

void BatchBuilder::Append(const Mesh& mesh, const glm::mat4& model, const glm::vec4& tint) {
    // The inverse transpose keeps normals perpendicular to their surface under uneven scaling.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(model)));
    const bool tinted = tint != glm::vec4(1.0f);
    CheckRoom(mesh.Vertices().size(), mesh.Indices().size());
    // Mesh indices count from 0, so they are shifted by the vertices already there: with 10 before
    // it, index 2 becomes 12.
    const std::uint32_t base = vertexCount_;
    for (const Vertex& source : mesh.Vertices()) {
        Vertex v = source;
        v.position = glm::vec3(model * glm::vec4(source.position, 1.0f));
        v.normal = glm::normalize(normalMatrix * source.normal);
        if (tinted) v.color = PackColor(UnpackColor(source.color) * tint);
        PutVertex(v);
    }
    for (std::uint32_t index : mesh.Indices()) PutIndex(base + index);
    ranges_.back().indexCount += static_cast<std::uint32_t>(mesh.Indices().size());
}

void BatchBuilder::AppendQuad(const glm::vec3 (&corners)[4], const glm::vec3& normal, std::uint32_t color) {
    static constexpr glm::vec2 kUv[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    CheckRoom(4, 6);
    const std::uint32_t base = vertexCount_;
    for (int i = 0; i < 4; ++i) PutVertex({corners[i], normal, kUv[i], color});
    // Two triangles that share the diagonal from corner 0 to corner 2.
    for (std::uint32_t k : {0u, 1u, 2u, 0u, 2u, 3u}) PutIndex(base + k);
    ranges_.back().indexCount += 6;
}

}  // namespace platform
