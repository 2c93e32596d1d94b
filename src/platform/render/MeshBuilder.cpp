/*
 * Generates primitives into scratch arrays and commits them one at a time to the growing mesh. A
 * primitive calls Begin, adds vertices and triangles with indices local to the scratch, then calls
 * Commit, which applies the top frame, fixes the winding and drops degenerate triangles. Frames,
 * colour, flatness and detail must be set before the shape they concern. Generators may list
 * corners in either direction, but their normals must point outward, since Commit judges the
 * winding by them.
 */
#include "platform/render/MeshBuilder.h"

#include "platform/core/Transform.h"
#include "platform/render/Color.h"

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace platform {
namespace {

constexpr float kTwoPi = glm::two_pi<float>();
constexpr float kPi = glm::pi<float>();

// The inverse transpose keeps normals perpendicular to their surface under uneven scale, where the
// plain matrix would tilt them.
glm::mat3 NormalMatrix(const glm::mat4& transform) { return glm::transpose(glm::inverse(glm::mat3(transform))); }

// Points along one axis of a rounded box: the rounded zone at each end in
// `segments` steps and nothing in between, since the middle is flat.
std::vector<float> RoundedStops(float half, float radius, int segments) {
    if (radius <= 0.0f) return {-half, half};
    std::vector<float> stops;
    for (int i = 0; i <= segments; ++i) {
        // With half 1, radius 0.2 and 2 segments this gives -1, -0.941 and -0.8; the mirror below
        // adds 0.8, 0.941 and 1.
        stops.push_back(-(half - radius) - radius * std::cos(0.5f * kPi * static_cast<float>(i) / segments));
    }
    const size_t negative = stops.size();
    for (size_t i = negative; i-- > 0;) stops.push_back(-stops[i]);
    stops.erase(std::unique(stops.begin(), stops.end()), stops.end());
    return stops;
}

}  // namespace

glm::mat4 Pose(const glm::vec3& position, const glm::vec3& eulerDegrees, const glm::vec3& scale) {
    // The rightmost factor acts first: with position (1, 0, 0), no rotation and scale 2, the point
    // (1, 0, 0) is scaled to (2, 0, 0) and then moved to (3, 0, 0).
    return glm::translate(glm::mat4(1.0f), position) * glm::mat4_cast(Transform::FromEuler(eulerDegrees)) *
           glm::scale(glm::mat4(1.0f), scale);
}

MeshBuilder::MeshBuilder() { frames_.push_back({glm::mat4(1.0f), glm::mat3(1.0f)}); }

MeshBuilder& MeshBuilder::SetColor(const glm::vec4& color) {
    color_ = color;
    return *this;
}

MeshBuilder& MeshBuilder::SetFlat(bool flat) {
    flat_ = flat;
    return *this;
}

MeshBuilder& MeshBuilder::SetDetail(float detail) {
    detail_ = std::clamp(detail, 0.0f, 1.0f);
    return *this;
}

// At detail 0.25, 12 steps with a least of 6 scale to 3 and are raised to 6; 4 steps with the same
// least stay 4, since the floor is never more than was asked.
int MeshBuilder::Detailed(int steps, int least) const {
    return std::max(std::min(steps, least), static_cast<int>(std::lround(static_cast<float>(steps) * detail_)));
}

MeshBuilder& MeshBuilder::Push(const glm::mat4& transform) {
    // The new transform acts first, inside the frame already there. The product is stored whole,
    // so Pop only has to discard it.
    const glm::mat4 combined = frames_.back().transform * transform;
    frames_.push_back({combined, NormalMatrix(combined)});
    return *this;
}

MeshBuilder& MeshBuilder::Pop() {
    if (frames_.size() == 1) throw std::logic_error("MeshBuilder::Pop without a matching Push");
    frames_.pop_back();
    return *this;
}

void MeshBuilder::Begin() {
    scratchVertices_.clear();
    scratchIndices_.clear();
}

std::uint32_t MeshBuilder::Add(const glm::vec3& position, const glm::vec3& normal, const glm::vec2& uv) {
    scratchVertices_.push_back({position, normal, uv, 0});
    return static_cast<std::uint32_t>(scratchVertices_.size() - 1);
}

void MeshBuilder::Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    scratchIndices_.insert(scratchIndices_.end(), {a, b, c});
}

// The corners must follow the outline, in either direction, because the split runs along the
// diagonal from a to c.
void MeshBuilder::Quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    Triangle(a, b, c);
    Triangle(a, c, d);
}

// The vertices are transformed first, so that area, winding and facets are judged in the space of
// the mesh. With keepColors the flat setting is ignored too, and triangles go on sharing vertices.
void MeshBuilder::Commit(bool keepColors) {
    const Frame& frame = frames_.back();
    const std::uint32_t color = PackColor(color_);
    for (Vertex& v : scratchVertices_) {
        v.position = glm::vec3(frame.transform * glm::vec4(v.position, 1.0f));
        const glm::vec3 n = frame.normal * v.normal;
        v.normal = glm::length(n) > 0.0f ? glm::normalize(n) : glm::vec3(0, 1, 0);
        if (!keepColors) v.color = color;
    }
    const auto base = static_cast<std::uint32_t>(vertices_.size());
    if (!flat_ || keepColors) vertices_.insert(vertices_.end(), scratchVertices_.begin(), scratchVertices_.end());
    for (size_t i = 0; i + 2 < scratchIndices_.size(); i += 3) {
        std::uint32_t a = scratchIndices_[i], b = scratchIndices_[i + 1], c = scratchIndices_[i + 2];
        const Vertex& va = scratchVertices_[a];
        const glm::vec3 cross = glm::cross(scratchVertices_[b].position - va.position,
                                           scratchVertices_[c].position - va.position);
        const float area = glm::length(cross);
        // The cross product is twice the area. Coinciding corners end here, such as the second
        // triangle of a cone's side quad, whose two top corners are both the apex.
        if (area < 1e-10f) continue;
        const glm::vec3 outward = va.normal + scratchVertices_[b].normal + scratchVertices_[c].normal;
        // The summed corner normals tell which side is out: a cross of (0, -2, 0) against a sum of
        // (0, 3, 0) gives -6, so b and c trade places.
        if (glm::dot(cross, outward) < 0.0f) std::swap(b, c);
        if (!flat_ || keepColors) {
            indices_.insert(indices_.end(), {base + a, base + b, base + c});
            continue;
        }
        // The cross was taken before the swap, so its sign has to be settled again here; dividing
        // by its length makes it a unit normal.
        const glm::vec3 face = (glm::dot(cross, outward) < 0.0f ? -cross : cross) / area;
        for (std::uint32_t index : {a, b, c}) {
            Vertex v = scratchVertices_[index];
            v.normal = face;
            indices_.push_back(static_cast<std::uint32_t>(vertices_.size()));
            vertices_.push_back(v);
        }
    }
    Begin();
}

MeshBuilder& MeshBuilder::Box(const glm::vec3& center, const glm::vec3& size, unsigned faces) {
    Cuboid(center, size, 0.0f, 1, faces);
    return *this;
}

// Lays a flat grid over one face and pulls its points onto the rounded surface. With half 1,
// radius 0.2 and normal +X, the point (1, 0.941, 0.8) has (0.8, 0.8, 0.8) as its nearest point in
// the inset box; the offset (0.2, 0.141, 0) becomes the normal (0.816, 0.577, 0), and the vertex
// lands at (0.963, 0.915, 0.8).
void MeshBuilder::Grid(const glm::vec3& normal, const glm::vec3& uAxis, const glm::vec3& vAxis,
                       const std::vector<float>& us, const std::vector<float>& vs, const glm::vec3& half,
                       float radius) {
    const std::uint32_t first = static_cast<std::uint32_t>(scratchVertices_.size());
    const glm::vec3 inset = half - glm::vec3(radius);
    const float faceHalf = glm::dot(glm::abs(normal), half);
    for (size_t j = 0; j < vs.size(); ++j) {
        for (size_t i = 0; i < us.size(); ++i) {
            const glm::vec3 q = normal * faceHalf + uAxis * us[i] + vAxis * vs[j];
            const glm::vec3 inner = glm::clamp(q, -inset, inset);
            const glm::vec3 offset = q - inner;
            const glm::vec3 n = glm::length(offset) > 1e-6f ? glm::normalize(offset) : normal;
            const glm::vec3 position = radius > 0.0f ? inner + n * radius : q;
            Add(position, n,
                {static_cast<float>(i) / static_cast<float>(us.size() - 1),
                 static_cast<float>(j) / static_cast<float>(vs.size() - 1)});
        }
    }
    const auto row = static_cast<std::uint32_t>(us.size());
    for (std::uint32_t j = 0; j + 1 < vs.size(); ++j) {
        for (std::uint32_t i = 0; i + 1 < row; ++i) {
            const std::uint32_t a = first + j * row + i;
            Quad(a, a + 1, a + row + 1, a + row);
        }
    }
}

MeshBuilder& MeshBuilder::RoundedBox(const glm::vec3& center, const glm::vec3& size, float radius, int segments) {
    Cuboid(center, size, radius, segments, AllFaces);
    return *this;
}

// Builds about the origin, because Grid clamps to a box centred there, and leaves the centre to a
// frame pushed just for Commit.
void MeshBuilder::Cuboid(const glm::vec3& center, const glm::vec3& size, float radius, int segments,
                         unsigned faces) {
    const glm::vec3 half = glm::abs(size) * 0.5f;
    radius = std::clamp(radius, 0.0f, std::min({half.x, half.y, half.z}));
    segments = std::max(Detailed(segments, 1), 1);
    const std::vector<float> stops[3] = {RoundedStops(half.x, radius, segments), RoundedStops(half.y, radius, segments),
                                         RoundedStops(half.z, radius, segments)};
    Begin();
    for (int axis = 0; axis < 3; ++axis) {
        const int u = (axis + 1) % 3, v = (axis + 2) % 3;
        glm::vec3 uAxis(0.0f), vAxis(0.0f);
        uAxis[u] = 1.0f;
        vAxis[v] = 1.0f;
        for (float sign : {1.0f, -1.0f}) {
            // Bits pair up by axis, positive first: Y with a negative sign gives 2 * 1 + 1 = 3,
            // and 1 << 3 is 8, NegY.
            if ((faces & (1u << (2 * axis + (sign < 0.0f ? 1 : 0)))) == 0) continue;
            glm::vec3 normal(0.0f);
            normal[axis] = sign;
            Grid(normal, uAxis, vAxis, stops[u], stops[v], half, radius);
        }
    }
    Push(glm::translate(glm::mat4(1.0f), center));
    Commit();
    Pop();
}

MeshBuilder& MeshBuilder::Cylinder(const glm::vec3& base, float radius, float height, int segments) {
    return Frustum(base, radius, radius, height, segments);
}

MeshBuilder& MeshBuilder::Cone(const glm::vec3& base, float radius, float height, int segments) {
    return Frustum(base, radius, 0.0f, height, segments);
}

MeshBuilder& MeshBuilder::Frustum(const glm::vec3& base, float bottomRadius, float topRadius, float height,
                                  int segments) {
    segments = std::max(Detailed(segments, 6), 3);
    Begin();
    const glm::vec3 up(0.0f, height, 0.0f);
    const std::uint32_t side = static_cast<std::uint32_t>(scratchVertices_.size());
    // Goes to segments inclusive: the last column repeats the first position with t = 1, or the
    // texture would run backwards across the closing quad.
    for (int i = 0; i <= segments; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(segments);
        const glm::vec3 dir(std::cos(t * kTwoPi), 0.0f, std::sin(t * kTwoPi));
        // Leans the normal by the slope: radii 1 and 0 with height 1 tilt it 45 degrees up, and
        // equal radii leave it level.
        const glm::vec3 n = glm::normalize(dir * height + glm::vec3(0.0f, bottomRadius - topRadius, 0.0f));
        Add(base + dir * bottomRadius, n, {t, 0.0f});
        Add(base + up + dir * topRadius, n, {t, 1.0f});
    }
    for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(segments); ++i) {
        const std::uint32_t a = side + 2 * i;
        Quad(a, a + 2, a + 3, a + 1);
    }
    // Caps have vertices of their own, because the rim needs a vertical normal here and the
    // slanted or level one on the wall. A radius of 0 gets no cap.
    for (float sign : {-1.0f, 1.0f}) {
        const float r = sign < 0.0f ? bottomRadius : topRadius;
        if (r <= 0.0f) continue;
        const glm::vec3 c = sign < 0.0f ? base : base + up;
        const glm::vec3 n(0.0f, sign, 0.0f);
        const std::uint32_t middle = Add(c, n, {0.5f, 0.5f});
        for (int i = 0; i <= segments; ++i) {
            const float a = kTwoPi * static_cast<float>(i) / static_cast<float>(segments);
            Add(c + glm::vec3(std::cos(a), 0.0f, std::sin(a)) * r, n, {0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)});
        }
        for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(segments); ++i) {
            Triangle(middle, middle + 1 + i, middle + 2 + i);
        }
    }
    Commit();
    return *this;
}

MeshBuilder& MeshBuilder::Sphere(const glm::vec3& center, float radius, int segments, int rings) {
    return Sphere(center, glm::vec3(radius), segments, rings);
}

MeshBuilder& MeshBuilder::Sphere(const glm::vec3& center, const glm::vec3& radii, int segments, int rings) {
    segments = std::max(Detailed(segments, 6), 3);
    rings = std::max(Detailed(rings, 3), 2);
    Begin();
    const auto row = static_cast<std::uint32_t>(segments + 1);
    for (int r = 0; r <= rings; ++r) {
        const float theta = kPi * static_cast<float>(r) / static_cast<float>(rings);
        for (int s = 0; s <= segments; ++s) {
            const float phi = kTwoPi * static_cast<float>(s) / static_cast<float>(segments);
            const glm::vec3 unit(std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi));
            // Dividing by the radii gives the true normal of an ellipsoid: for radii (2, 1, 1),
            // the unit (0.707, 0.707, 0) becomes (0.447, 0.894, 0).
            Add(center + unit * radii, glm::normalize(unit / radii),
                {static_cast<float>(s) / segments, 1.0f - static_cast<float>(r) / rings});
        }
    }
    for (std::uint32_t r = 0; r < static_cast<std::uint32_t>(rings); ++r) {
        for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(segments); ++s) {
            const std::uint32_t a = r * row + s;
            Quad(a, a + 1, a + row + 1, a + row);
        }
    }
    Commit();
    return *this;
}

MeshBuilder& MeshBuilder::Capsule(const glm::vec3& center, float radius, float height, int segments, int rings) {
    segments = std::max(Detailed(segments, 6), 3);
    rings = Detailed(rings, 3);
    // An even count puts a ring on the equator, where the halves part: 8 at detail 0.25 is held at
    // 3, then made 4.
    rings = std::max(rings + (rings % 2), 2);
    // Height 2 and radius 0.5 leave 0.5 of wall each way. Below two radii no wall is left, and the
    // shape is a sphere of the given radius.
    const float halfStraight = std::max(0.0f, height * 0.5f - radius);
    Begin();
    const auto row = static_cast<std::uint32_t>(segments + 1);
    std::uint32_t rows = 0;
    for (int half = 0; half < 2; ++half) {
        const float lift = half == 0 ? halfStraight : -halfStraight;
        // The equator ring is laid twice, once raised and once lowered, so 8 rings make 10 rows.
        // The band between the two is the straight wall; with no wall it has no area and Commit
        // drops it.
        for (int r = half == 0 ? 0 : rings / 2; r <= (half == 0 ? rings / 2 : rings); ++r, ++rows) {
            const float theta = kPi * static_cast<float>(r) / static_cast<float>(rings);
            for (int s = 0; s <= segments; ++s) {
                const float phi = kTwoPi * static_cast<float>(s) / static_cast<float>(segments);
                const glm::vec3 unit(std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi));
                Add(center + unit * radius + glm::vec3(0.0f, lift, 0.0f), unit,
                    {static_cast<float>(s) / segments, 1.0f - static_cast<float>(r) / rings});
            }
        }
    }
    for (std::uint32_t r = 0; r + 1 < rows; ++r) {
        for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(segments); ++s) {
            const std::uint32_t a = r * row + s;
            Quad(a, a + 1, a + row + 1, a + row);
        }
    }
    Commit();
    return *this;
}

MeshBuilder& MeshBuilder::Plane(const glm::vec3& center, const glm::vec2& size) {
    Begin();
    const glm::vec3 n(0.0f, 1.0f, 0.0f);
    const float hx = size.x * 0.5f, hz = size.y * 0.5f;
    const std::uint32_t a = Add(center + glm::vec3(-hx, 0, -hz), n, {0, 0});
    Add(center + glm::vec3(hx, 0, -hz), n, {1, 0});
    Add(center + glm::vec3(hx, 0, hz), n, {1, 1});
    Add(center + glm::vec3(-hx, 0, hz), n, {0, 1});
    Quad(a, a + 1, a + 2, a + 3);
    Commit();
    return *this;
}

MeshBuilder& MeshBuilder::Torus(const glm::vec3& center, float radius, float tube, int segments, int sides) {
    segments = std::max(Detailed(segments, 6), 3);
    sides = std::max(Detailed(sides, 3), 3);
    Begin();
    const auto row = static_cast<std::uint32_t>(sides + 1);
    for (int i = 0; i <= segments; ++i) {
        const float u = kTwoPi * static_cast<float>(i) / static_cast<float>(segments);
        const glm::vec3 ring(std::cos(u), 0.0f, std::sin(u));
        for (int j = 0; j <= sides; ++j) {
            const float v = kTwoPi * static_cast<float>(j) / static_cast<float>(sides);
            // Already of unit length, since ring and the vertical are perpendicular; v = 0 faces
            // away from the hole.
            const glm::vec3 n = ring * std::cos(v) + glm::vec3(0.0f, std::sin(v), 0.0f);
            Add(center + ring * radius + n * tube, n,
                {static_cast<float>(i) / segments, static_cast<float>(j) / sides});
        }
    }
    for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(segments); ++i) {
        for (std::uint32_t j = 0; j < static_cast<std::uint32_t>(sides); ++j) {
            const std::uint32_t a = i * row + j;
            Quad(a, a + row, a + row + 1, a + 1);
        }
    }
    Commit();
    return *this;
}

// Works on copies in the scratch, so the source stays as it was; its coarse mesh is not carried
// over.
MeshBuilder& MeshBuilder::Append(const Mesh& mesh) {
    Begin();
    scratchVertices_ = mesh.Vertices();
    scratchIndices_ = mesh.Indices();
    Commit(true);
    return *this;
}

// Figures alike are built alike, so most meshes of a scene repeat one another: they share their arrays.
std::shared_ptr<Mesh> MeshBuilder::Build() const {
    // Each call gives a mesh with its own id, even when its arrays come from the pool. The builder
    // keeps its contents and can go on.
    return std::make_shared<Mesh>(MeshData::Shared(vertices_, indices_));
}

}  // namespace platform
