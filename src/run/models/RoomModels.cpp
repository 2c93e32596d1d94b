#include "run/models/RoomModels.h"

#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "run/models/ModelMaterials.h"
#include "run/models/Palette.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

namespace Tamri {
namespace {

using platform::GameObject;
using platform::MeshBuilder;

constexpr float kWallThickness = 0.25f;
constexpr float kPlankWidth = 0.42f;
constexpr float kGap = 0.012f;
constexpr float kDoorHeight = 2.3f;
// Marks lie this far above the floor: clear of it at every distance the room is seen from.
constexpr float kMarkLift = 0.006f;

// A steady pseudo-random value in [0, 1) for a plank, so the floor looks the same every run.
float Hash(int a, int b) {
    std::uint32_t h = static_cast<std::uint32_t>(a) * 73856093u ^ static_cast<std::uint32_t>(b) * 19349663u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return static_cast<float>(h & 0xFFFF) / 65536.0f;
}

GameObject* Static(GameObject& parent, const char* name, const MeshBuilder& builder,
                   const std::shared_ptr<platform::Material>& material = ModelMaterials::Painted()) {
    GameObject* object = GameObject::Create(name, &parent);
    object->AddComponent<platform::MeshRenderer>(builder.Build(), material, true);
    return object;
}

// One wall along X (alongX) or Z, from `from` to `to` on that axis, its inner face at `inner`,
// thickening away from the room by `outward`; openings are [from, to] gaps below kDoorHeight.
struct WallRun {
    bool alongX;
    float inner;
    float outward;
    float from;
    float to;
};

void WallSegment(MeshBuilder& b, const WallRun& run, float from, float to, float bottom, float top, float inset,
                 const glm::vec4& color) {
    if (to - from < 1e-3f || top - bottom < 1e-3f) return;
    const float thickness = kWallThickness + inset;
    const float across = run.inner + run.outward * (thickness * 0.5f - inset);
    const float along = (from + to) * 0.5f;
    const glm::vec3 center = run.alongX ? glm::vec3(along, (bottom + top) * 0.5f, across)
                                        : glm::vec3(across, (bottom + top) * 0.5f, along);
    const glm::vec3 size = run.alongX ? glm::vec3(to - from, top - bottom, thickness)
                                      : glm::vec3(thickness, top - bottom, to - from);
    // A band standing on the floor never shows its underside.
    b.SetColor(color).Box(center, size, bottom <= 0.0f ? MeshBuilder::AllFaces & ~MeshBuilder::NegY : MeshBuilder::AllFaces);
}

void Wall(MeshBuilder& b, const WallRun& run, float height, std::optional<glm::vec2> opening) {
    struct Band {
        float bottom, top, inset;
        glm::vec4 color;
    };
    const Band bands[] = {{0.0f, 0.14f, 0.02f, Palette::WoodDark},
                          {0.14f, 1.0f, 0.012f, Palette::Terracotta},
                          {1.0f, 1.07f, 0.03f, Palette::Wood},
                          {1.07f, height, 0.0f, Palette::Plaster}};
    for (const Band& band : bands) {
        if (!opening) {
            WallSegment(b, run, run.from, run.to, band.bottom, band.top, band.inset, band.color);
            continue;
        }
        WallSegment(b, run, run.from, opening->x, band.bottom, band.top, band.inset, band.color);
        WallSegment(b, run, opening->y, run.to, band.bottom, band.top, band.inset, band.color);
        WallSegment(b, run, opening->x, opening->y, std::max(band.bottom, kDoorHeight), band.top, band.inset, band.color);
    }
    // A dark cap shows where the cut-away wall ends.
    WallSegment(b, run, run.from, run.to, height, height + 0.04f, 0.03f, Palette::WoodDark);
}

void Lane(MeshBuilder& b, const glm::vec3& from, const glm::vec3& to, float width) {
    const glm::vec3 middle = (from + to) * 0.5f;
    const glm::vec3 span = glm::abs(to - from);
    b.Plane({middle.x, kMarkLift, middle.z}, {std::max(span.x, width), std::max(span.z, width)});
}

}  // namespace

GameObject* RoomModels::BuildFloor(GameObject& parent, const RoomLayout& layout) {
    const glm::vec2 min = layout.RoomMin - glm::vec2(kWallThickness);
    const glm::vec2 max = layout.RoomMax + glm::vec2(kWallThickness, kWallThickness);
    MeshBuilder b;
    int row = 0;
    for (float z = min.y; z < max.y - 1e-3f; z += kPlankWidth, ++row) {
        const float width = std::min(kPlankWidth, max.y - z);
        float x = min.x - Hash(row, 7) * 1.6f;
        for (int i = 0; x < max.x; ++i) {
            const float length = 1.6f + 1.4f * Hash(row, i);
            const float start = std::max(x, min.x), end = std::min(x + length, max.x);
            const float tone = Hash(i, row + 101);
            b.SetColor(glm::mix(Palette::FloorDark, Palette::FloorLight, 0.2f + 0.6f * tone));
            // The gaps show a board's sides; its underside lies on the base.
            b.Box({(start + end) * 0.5f, -0.005f, z + width * 0.5f}, {end - start - kGap, 0.01f, width - kGap},
                  MeshBuilder::AllFaces & ~MeshBuilder::NegY);
            x += length;
        }
    }
    b.SetColor(Palette::Wood).Box({(min.x + max.x) * 0.5f, -0.03f, (min.y + max.y) * 0.5f},
                                      {max.x - min.x, 0.04f, max.y - min.y}, MeshBuilder::AllFaces & ~MeshBuilder::NegY);
    return Static(parent, "Floor", b);
}

GameObject* RoomModels::BuildWalls(GameObject& parent, const RoomLayout& layout,
                                   const RoomLayout::DoorLayout& door) {
    const glm::vec2 min = layout.RoomMin, max = layout.RoomMax;
    const float h = layout.WallHeight;
    const float outer = kWallThickness;
    const auto opening = [&](bool alongX, float inner) -> std::optional<glm::vec2> {
        const float across = alongX ? door.Position.z : door.Position.x;
        if (std::abs(across - inner) > 0.5f) return std::nullopt;
        const float along = alongX ? door.Position.x : door.Position.z;
        return glm::vec2(along - door.Width * 0.5f, along + door.Width * 0.5f);
    };
    MeshBuilder b;
    Wall(b, {true, max.y, 1.0f, min.x - outer, max.x + outer}, h, opening(true, max.y));
    Wall(b, {false, min.x, -1.0f, min.y, max.y}, h, opening(false, min.x));
    Wall(b, {false, max.x, 1.0f, min.y, max.y}, h, opening(false, max.x));
    return Static(parent, "Wall", b);
}

GameObject* RoomModels::BuildWalkway(GameObject& parent, const std::vector<glm::vec3>& nodes) {
    if (nodes.empty()) return nullptr;
    MeshBuilder b;
    b.SetColor(glm::mix(Palette::WoodLight, Palette::Cream, 0.45f));
    // The waiter turns only at nodes, moving along rows and columns: join each
    // node to its nearest neighbour to the right and ahead on the same line.
    constexpr float kAligned = 0.05f;
    for (const glm::vec3& node : nodes) {
        b.Plane({node.x, kMarkLift, node.z}, {0.42f, 0.42f});
        std::optional<glm::vec3> right, ahead;
        for (const glm::vec3& other : nodes) {
            if (std::abs(other.z - node.z) < kAligned && other.x > node.x + kAligned &&
                (!right || other.x < right->x)) {
                right = other;
            }
            if (std::abs(other.x - node.x) < kAligned && other.z > node.z + kAligned &&
                (!ahead || other.z < ahead->z)) {
                ahead = other;
            }
        }
        if (right) Lane(b, node, *right, 0.16f);
        if (ahead) Lane(b, node, *ahead, 0.16f);
    }
    return Static(parent, "Walkway", b);
}

GameObject* RoomModels::BuildWayPoints(GameObject& parent, const std::vector<glm::vec3>& wayPoints) {
    if (wayPoints.empty()) return nullptr;
    MeshBuilder b;
    // Places the obstacles walk by, not the player's: a faint inlay in the boards.
    b.SetColor(glm::mix(Palette::FloorDark, Palette::Wood, 0.3f));
    for (const glm::vec3& point : wayPoints) b.Cylinder({point.x, 0.0f, point.z}, 0.07f, 2.0f * kMarkLift, 10);
    return Static(parent, "WayPoints", b);
}

}  // namespace Tamri
