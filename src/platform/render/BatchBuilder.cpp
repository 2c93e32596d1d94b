#include "platform/render/BatchBuilder.h"

#include "platform/render/Color.h"

namespace platform {

void BatchBuilder::Clear() {
    vertices_.clear();
    indices_.clear();
    ranges_.clear();
}

void BatchBuilder::Begin(const std::shared_ptr<Material>& material, int layer) {
    if (!ranges_.empty() && ranges_.back().material == material && ranges_.back().layer == layer) return;
    ranges_.push_back({material, layer, static_cast<std::uint32_t>(indices_.size()), 0});
}

void BatchBuilder::Append(const Mesh& mesh, const glm::mat4& model, const glm::vec4& tint) {
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(model)));
    const bool tinted = tint != glm::vec4(1.0f);
    const auto base = static_cast<std::uint32_t>(vertices_.size());
    for (const Vertex& source : mesh.Vertices()) {
        Vertex v = source;
        v.position = glm::vec3(model * glm::vec4(source.position, 1.0f));
        v.normal = glm::normalize(normalMatrix * source.normal);
        if (tinted) v.color = PackColor(UnpackColor(source.color) * tint);
        vertices_.push_back(v);
    }
    for (std::uint32_t index : mesh.Indices()) indices_.push_back(base + index);
    ranges_.back().indexCount += static_cast<std::uint32_t>(mesh.Indices().size());
}

void BatchBuilder::AppendQuad(const glm::vec3 (&corners)[4], const glm::vec3& normal, std::uint32_t color) {
    static constexpr glm::vec2 kUv[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    const auto base = static_cast<std::uint32_t>(vertices_.size());
    for (int i = 0; i < 4; ++i) vertices_.push_back({corners[i], normal, kUv[i], color});
    indices_.insert(indices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    ranges_.back().indexCount += 6;
}

}  // namespace platform
