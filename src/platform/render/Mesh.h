#pragma once
// A triangle mesh in the memory of the program: positions, normals, texture
// coordinates and a colour per vertex. The renderer uploads it when it first
// draws it and again after each change; a mesh holds no graphics handle, so
// game code may build and keep meshes without a graphics context.
#include "platform/render/MeshData.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

class Mesh {
public:
    Mesh();
    Mesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices);
    // Shows arrays that other meshes may show too (MeshData::Shared).
    explicit Mesh(std::shared_ptr<const MeshData> data);

    const std::vector<Vertex>& Vertices() const { return data_->vertices; }
    const std::vector<std::uint32_t>& Indices() const { return data_->indices; }
    void Set(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices);

    size_t TriangleCount() const { return Indices().size() / 3; }
    bool Empty() const { return Indices().empty(); }
    const glm::vec3& BoundsMin() const { return boundsMin_; }
    const glm::vec3& BoundsMax() const { return boundsMax_; }

    // A simpler mesh of the same shape that the renderer draws in its place
    // where this one stands fewer than `pixels` high on screen (level of
    // detail: a figure across the room needs a tenth of its triangles).
    void SetCoarse(std::shared_ptr<const Mesh> coarse, float pixels);
    const Mesh* Coarse() const { return coarse_.get(); }
    float CoarseBelowPixels() const { return coarsePixels_; }

    // Unique for the process; the version grows with every Set.
    std::uint64_t Id() const { return id_; }
    std::uint64_t Version() const { return version_; }

private:
    void Check(const std::vector<Vertex>& vertices, const std::vector<std::uint32_t>& indices) const;
    void ComputeBounds();

    std::shared_ptr<const MeshData> data_;
    std::shared_ptr<const Mesh> coarse_;
    float coarsePixels_ = 0.0f;
    glm::vec3 boundsMin_{0.0f};
    glm::vec3 boundsMax_{0.0f};
    std::uint64_t id_;
    std::uint64_t version_ = 1;
};

}  // namespace platform
