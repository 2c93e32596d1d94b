#pragma once
// Builds one mesh from primitives, so that an object made of many parts is
// drawn at once. Each primitive takes the current colour and transform;
// primitives are given in their own frame (cylinders, cones and capsules stand
// on +Y, planes and tori lie in the floor plane) and Push places that frame.
#include "platform/render/Mesh.h"

#include <glm/glm.hpp>

#include <memory>
#include <vector>

namespace platform {

// A placement: translate, then rotate by Euler angles in degrees (Z, X, then Y,
// as Transform applies them), then scale.
glm::mat4 Pose(const glm::vec3& position, const glm::vec3& eulerDegrees = glm::vec3(0.0f),
               const glm::vec3& scale = glm::vec3(1.0f));

class MeshBuilder {
public:
    MeshBuilder();

    MeshBuilder& SetColor(const glm::vec4& color);
    // Faceted normals for the primitives that follow: the low-poly look.
    MeshBuilder& SetFlat(bool flat);
    // Scales the steps round every curved primitive that follows (segments,
    // rings, sides, rounded edges), keeping at least 6 round an axis and 3
    // from pole to pole: 1 as asked, less for a coarse copy seen from afar.
    MeshBuilder& SetDetail(float detail);
    // Places what follows by transform (after the transforms already pushed) until the matching Pop.
    MeshBuilder& Push(const glm::mat4& transform);
    MeshBuilder& Pop();

    // A box's faces by their outward normal. A face that lies against another
    // part or faces away from every camera (a bottom on the floor) is left out
    // by passing only the others: the rasteriser pays for every triangle set up.
    enum Face : unsigned { PosX = 1, NegX = 2, PosY = 4, NegY = 8, PosZ = 16, NegZ = 32, AllFaces = 63 };

    MeshBuilder& Box(const glm::vec3& center, const glm::vec3& size, unsigned faces = AllFaces);
    // A box whose edges are rounded with radius, each round in `segments` steps.
    MeshBuilder& RoundedBox(const glm::vec3& center, const glm::vec3& size, float radius, int segments = 2);
    MeshBuilder& Cylinder(const glm::vec3& base, float radius, float height, int segments = 12);
    // A cylinder whose top radius differs from its bottom one; a top radius of 0 is a cone.
    MeshBuilder& Frustum(const glm::vec3& base, float bottomRadius, float topRadius, float height,
                         int segments = 12);
    MeshBuilder& Cone(const glm::vec3& base, float radius, float height, int segments = 12);
    // An ellipsoid with its three radii.
    MeshBuilder& Sphere(const glm::vec3& center, const glm::vec3& radii, int segments = 12, int rings = 8);
    MeshBuilder& Sphere(const glm::vec3& center, float radius, int segments = 12, int rings = 8);
    // Upright, `height` from the bottom of its lower cap to the top of its upper one.
    MeshBuilder& Capsule(const glm::vec3& center, float radius, float height, int segments = 12, int rings = 8);
    // A rectangle facing +Y, size along X and Z.
    MeshBuilder& Plane(const glm::vec3& center, const glm::vec2& size);
    // A ring around +Y: radius to the middle of the tube.
    MeshBuilder& Torus(const glm::vec3& center, float radius, float tube, int segments = 16, int sides = 8);
    // Another mesh under the current transform, keeping its own colours.
    MeshBuilder& Append(const Mesh& mesh);

    size_t VertexCount() const { return vertices_.size(); }
    bool Empty() const { return indices_.empty(); }
    std::shared_ptr<Mesh> Build() const;

private:
    struct Frame {
        glm::mat4 transform;
        glm::mat3 normal;
    };

    void Begin();
    std::uint32_t Add(const glm::vec3& position, const glm::vec3& normal, const glm::vec2& uv);
    // A step count under the detail, never below least (or below the count itself when that is less).
    int Detailed(int steps, int least) const;
    void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    void Quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);
    // Moves the scratch primitive into the mesh: transformed, coloured, faceted when asked,
    // and every triangle wound counter-clockwise about its outward normal.
    void Commit(bool keepColors = false);
    void Cuboid(const glm::vec3& center, const glm::vec3& size, float radius, int segments, unsigned faces);
    void Grid(const glm::vec3& normal, const glm::vec3& uAxis, const glm::vec3& vAxis, const std::vector<float>& us,
              const std::vector<float>& vs, const glm::vec3& halfSize, float radius);

    std::vector<Frame> frames_;
    glm::vec4 color_{1.0f};
    bool flat_ = false;
    float detail_ = 1.0f;
    std::vector<Vertex> scratchVertices_;
    std::vector<std::uint32_t> scratchIndices_;
    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
};

}  // namespace platform
