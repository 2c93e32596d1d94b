#pragma once
// Merges meshes into world-space vertex and index arrays, one range per run
// of the same material and layer, so that each range is drawn at once.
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
    void Clear();
    // Starts a new range unless the last one has this material and layer.
    void Begin(const std::shared_ptr<Material>& material, int layer);
    void Append(const Mesh& mesh, const glm::mat4& model, const glm::vec4& tint);
    // A quad from its four corners, wound for a viewer on the side of normal.
    void AppendQuad(const glm::vec3 (&corners)[4], const glm::vec3& normal, std::uint32_t color);

    const std::vector<Vertex>& Vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& Indices() const { return indices_; }
    const std::vector<DrawRange>& Ranges() const { return ranges_; }

private:
    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<DrawRange> ranges_;
};

}  // namespace platform
