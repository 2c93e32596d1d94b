#pragma once
// Merges meshes into world-space vertex and index arrays, one range per run
// of the same material and layer, so that each range is drawn at once. The
// arrays are its own (kept from one build to the next, for what is merged
// every frame) or room it is given, such as a mapped graphics buffer, so
// that what is merged once and drawn for many frames is not also kept here.
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

struct DrawRange {
    std::shared_ptr<Material> material;
    int layer = 0;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
};

class BatchBuilder {
public:
    // Merges into its own arrays.
    void Clear();
    // Merges into room the caller gives for this many vertices and indices;
    // appending more than it holds is refused (std::length_error).
    void Clear(Vertex* vertices, size_t vertexRoom, std::uint32_t* indices, size_t indexRoom);
    // Starts a new range unless the last one has this material and layer.
    void Begin(const std::shared_ptr<Material>& material, int layer);
    void Append(const Mesh& mesh, const glm::mat4& model, const glm::vec4& tint);
    // A quad from its four corners, wound for a viewer on the side of normal.
    void AppendQuad(const glm::vec3 (&corners)[4], const glm::vec3& normal, std::uint32_t color);

    // Its own arrays: empty while it merges into given room.
    const std::vector<Vertex>& Vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& Indices() const { return indices_; }
    const std::vector<DrawRange>& Ranges() const { return ranges_; }

private:
    void PutVertex(const Vertex& v);
    void PutIndex(std::uint32_t index);
    void CheckRoom(size_t vertices, size_t indices) const;

    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<DrawRange> ranges_;
    Vertex* roomVertices_ = nullptr;
    std::uint32_t* roomIndices_ = nullptr;
    size_t vertexRoom_ = 0;
    size_t indexRoom_ = 0;
    std::uint32_t vertexCount_ = 0;
    std::uint32_t indexCount_ = 0;
};

}  // namespace platform
