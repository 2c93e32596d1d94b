/*
 * Builds the meshes of the small table, the big table and the chair, and hangs them as renderers
 * below objects that already stand in the room. Each mesh is made once, on its first use, and then
 * shared by every table or chair of that kind. The sizes hang on the table top and seat heights of
 * the header, so that plates and sitters placed by those heights meet the furniture.
 */
#include "run/models/TableModels.h"

#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "run/models/ModelMaterials.h"
#include "run/models/ModelParts.h"
#include "run/models/Palette.h"

#include <glm/gtc/constants.hpp>

#include <cmath>
#include <memory>

namespace Tamri {
namespace {

using platform::GameObject;
using platform::MeshBuilder;

constexpr float kTop = TableModels::kTopHeight;

std::shared_ptr<platform::Mesh> SmallTable() {
    // A function-local static runs the builder on the first call and hands the same mesh to later
    // callers. Changing the returned mesh would change all the tables that use it.
    static const auto mesh = [] {
        MeshBuilder b;
        b.SetColor(Palette::WoodDark).Cylinder({0, 0, 0}, 0.3f, 0.04f, 16).Cylinder({0, 0, 0}, 0.06f, kTop - 0.04f, 10);
        // The cloth widens downwards from radius 0.42 to 0.46 and ends at kTop - 0.02, where the
        // flat disc closes it up to kTop.
        b.SetColor(Palette::WarmWhite).Frustum({0, kTop - 0.17f, 0}, 0.46f, 0.42f, 0.15f, 20);
        b.Cylinder({0, kTop - 0.02f, 0}, 0.42f, 0.02f, 20);
        // The hem has to lie outside the cloth to be seen: at the hem's upper edge the cloth's
        // radius is about 0.451, the hem's 0.455.
        b.SetColor(Palette::Terracotta).Frustum({0, kTop - 0.17f, 0}, 0.465f, 0.455f, 0.035f, 20);
        b.SetColor(Palette::Glass).Cylinder({0, kTop, 0.3f}, 0.03f, 0.1f, 8);
        b.SetColor(Palette::Tomato).Sphere({0, kTop + 0.13f, 0.3f}, 0.04f, 8, 6);
        return b.Build();
    }();
    return mesh;
}

std::shared_ptr<platform::Mesh> BigTable() {
    static const auto mesh = [] {
        MeshBuilder b;
        const glm::vec2 size(1.0f, 2.2f);
        b.SetColor(Palette::WoodDark);
        // A leg's ends stand on the floor and inside the top.
        const unsigned legFaces = MeshBuilder::AllFaces & ~(MeshBuilder::PosY | MeshBuilder::NegY);
        for (float x : {-1.0f, 1.0f}) {
            for (float z : {-1.0f, 1.0f}) {
                // The sign pair places the four legs. Each ends at 0.725, inside the wooden top
                // that begins at 0.715, which is why its end faces can be left out.
                b.Box({x * 0.4f, (kTop - 0.05f) * 0.5f, z * 0.98f}, {0.07f, kTop - 0.05f, 0.07f}, legFaces);
            }
        }
        // Spans y 0.715 to 0.765, leaving the last centimetre below kTop to the tiles.
        b.SetColor(Palette::Wood).Box({0, kTop - 0.035f, 0}, {size.x, 0.05f, size.y});
        constexpr int kColumns = 4, kRows = 9;
        // One tile is 0.25 by about 0.244, and the half added to the index below centres it in its
        // cell: column 0 lies at x = -0.5 + 0.125 = -0.375.
        const glm::vec2 cell(size.x / kColumns, size.y / kRows);
        for (int i = 0; i < kColumns; ++i) {
            for (int j = 0; j < kRows; ++j) {
                // A tile lies on the top. Its sides against a neighbour stay: their top edges
                // tie with the tiles' tops in depth, and leaving them out changes a pixel there.
                b.SetColor((i + j) % 2 == 0 ? Palette::Tomato : Palette::WarmWhite);
                // A tile spans 0.764 to 0.776, so it sinks 0.001 into the wood and its hidden
                // underside needs no face.
                b.Box({-size.x * 0.5f + cell.x * (i + 0.5f), kTop - 0.005f, -size.y * 0.5f + cell.y * (j + 0.5f)},
                      {cell.x, 0.012f, cell.y}, MeshBuilder::AllFaces & ~MeshBuilder::NegY);
            }
        }
        b.SetColor(Palette::Glass).Cylinder({0, kTop, 0.35f}, 0.03f, 0.1f, 8);
        b.SetColor(Palette::Leaf).Sphere({0, kTop + 0.13f, 0.35f}, 0.045f, 8, 6);
        return b.Build();
    }();
    return mesh;
}

// A chair in the seat's frame: the sitter faces +Z, the back is behind.
std::shared_ptr<platform::Mesh> Chair() {
    static const auto mesh = [] {
        MeshBuilder b;
        const float seat = TableModels::kSeatHeight;
        b.SetColor(Palette::WoodDark);
        // The legs' ends stand on the floor and inside the seat, the back's posts stand in the seat.
        for (float x : {-0.18f, 0.18f}) {
            for (float z : {-0.18f, 0.18f}) {
                b.Box({x, seat * 0.5f, z}, {0.05f, seat, 0.05f},
                      MeshBuilder::AllFaces & ~(MeshBuilder::PosY | MeshBuilder::NegY));
            }
            // The posts rise from 0.46 to 0.98, and the back board drawn below ends at the same
            // height.
            b.Box({x, seat + 0.26f, -0.2f}, {0.05f, 0.52f, 0.05f}, MeshBuilder::AllFaces & ~MeshBuilder::NegY);
        }
        b.SetColor(Palette::Wood).Box({0, seat - 0.01f, 0}, {0.46f, 0.05f, 0.46f});
        b.SetColor(Palette::Terracotta).RoundedBox({0, seat + 0.03f, 0.01f}, {0.4f, 0.04f, 0.38f}, 0.02f, 1);
        b.SetColor(Palette::Wood).Box({0, seat + 0.42f, -0.2f}, {0.42f, 0.2f, 0.05f});
        return b.Build();
    }();
    return mesh;
}

}  // namespace

GameObject* TableModels::BuildTable(GameObject& table, Enum::Table type) {
    GameObject* mesh = GameObject::Create(ModelParts::TableMesh, &table);
    // Any type other than Small gets the big table.
    mesh->AddComponent<platform::MeshRenderer>(type == Enum::Table::Small ? SmallTable() : BigTable(),
                                               ModelMaterials::Painted(), true);
    return mesh;
}

GameObject* TableModels::BuildChair(GameObject& chair) {
    GameObject* mesh = GameObject::Create(ModelParts::ChairMesh, &chair);
    // The yaw comes from the anchor's position in the table's frame, so the anchor must be placed
    // before this call. A chair at x = -0.7 turns by 90 degrees and looks along +X, towards the
    // table; one at x = 0 counts as the right side. The turn goes on the mesh object, leaving the
    // anchor's own rotation as it was.
    mesh->GetTransform().SetLocalEulerAngles({0, SeatYaw(chair.GetTransform().LocalPosition()), 0});
    mesh->AddComponent<platform::MeshRenderer>(Chair(), ModelMaterials::Painted(), true);
    return mesh;
}

}  // namespace Tamri
