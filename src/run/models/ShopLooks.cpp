/*
 * Models the shop's items in code and offers them as prefabs. Lookup tables map item ids to a mesh
 * recipe or a set of colours; Register walks those tables and hands Prefab one builder per id,
 * under the id plus "_Mesh". A builder hangs renderers below the root it is given and adds the
 * TargetMesh or TableMesh components that point at them. Costume meshes are cached by id and
 * shared, while table meshes are made anew on each build. Dishes also get one prefab per food and
 * side.
 */
#include "run/models/ShopLooks.h"

#include "data/Const.h"
#include "data/TargetMesh.h"
#include "platform/assets/Prefab.h"
#include "platform/core/GameObject.h"
#include "platform/render/Color.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "run/TableMesh.h"
#include "run/models/DishModels.h"
#include "run/models/ModelMaterials.h"
#include "run/models/Palette.h"
#include "run/models/PersonModel.h"
#include "run/models/TableModels.h"
#include "run/models/WaiterModel.h"

#include <functional>
#include <map>

namespace Tamri {
namespace {

using platform::GameObject;
using platform::MeshBuilder;
using platform::Rgb;

// The proportions are taken once, on first use, and kept. Hats, dresses and skates all measure
// from this one body, so a change to the waiter's look reshapes them together.
const PersonProportions& Waiter() {
    static const PersonProportions p = PersonProportions::Of(WaiterModel::Look());
    return p;
}

// ---- hats, on the waiter's head

MeshBuilder Cap(const glm::vec4& color, const glm::vec4& pom) {
    // Hats use HeadY as their origin and HeadRadius as their unit, so they keep their fit if the
    // head is resized. The other hats below do the same.
    const float r = Waiter().HeadRadius, y = Waiter().HeadY;
    MeshBuilder b;
    b.SetColor(color).Sphere({0, y + r * 0.32f, -r * 0.04f}, {r * 1.1f, r * 0.82f, r * 1.1f}, 14, 8);
    b.RoundedBox({0, y + r * 0.38f, r * 1.02f}, {r * 1.3f, r * 0.1f, r * 0.8f}, r * 0.05f, 1);
    b.SetColor(pom).Sphere({0, y + r * 1.12f, 0}, r * 0.14f, 8, 6);
    return b;
}

MeshBuilder Toque(const glm::vec4& color, const glm::vec4& band) {
    const float r = Waiter().HeadRadius, y = Waiter().HeadY;
    MeshBuilder b;
    b.SetColor(band).Cylinder({0, y + r * 0.35f, 0}, r * 1.04f, r * 0.3f, 16);
    // The tall part starts at 0.62 r while the band ends at 0.35 + 0.3 = 0.65 r, so the two
    // overlap and leave no gap. It ends at 1.52 r, where the ring of five puffs, 72 degrees apart,
    // hides its flat top.
    b.SetColor(color).Frustum({0, y + r * 0.62f, 0}, r * 0.98f, r * 1.15f, r * 0.9f, 16);
    for (int i = 0; i < 5; ++i) {
        const float a = glm::radians(72.0f * static_cast<float>(i));
        b.Sphere({std::cos(a) * r * 0.55f, y + r * 1.62f, std::sin(a) * r * 0.55f}, r * 0.55f, 8, 6);
    }
    b.Sphere({0, y + r * 1.8f, 0}, r * 0.6f, 8, 6);
    return b;
}

MeshBuilder StrawHat(const glm::vec4& color, const glm::vec4& band) {
    const float r = Waiter().HeadRadius, y = Waiter().HeadY;
    MeshBuilder b;
    b.SetColor(color).Cylinder({0, y + r * 0.45f, 0}, r * 2.0f, r * 0.08f, 20);
    b.Frustum({0, y + r * 0.5f, 0}, r * 1.0f, r * 0.85f, r * 0.75f, 16);
    // At 1.01 r the band stays just outside the crown, which is 1.0 r at its foot and narrows
    // upwards; an equal radius would bury parts of it.
    b.SetColor(band).Cylinder({0, y + r * 0.55f, 0}, r * 1.01f, r * 0.2f, 16);
    return b;
}

MeshBuilder Beret(const glm::vec4& color, const glm::vec4& stalk) {
    const float r = Waiter().HeadRadius, y = Waiter().HeadY;
    MeshBuilder b;
    // Everything up to Pop is placed relative to this tilted centre, so the stalk leans with the
    // cap. Its foot at 0.3 r lies inside the cap, whose half-height is 0.38 r.
    b.Push(platform::Pose({r * 0.12f, y + r * 0.72f, -r * 0.05f}, {0, 0, -12.0f}));
    b.SetColor(color).Sphere({0, 0, 0}, {r * 1.3f, r * 0.38f, r * 1.25f}, 16, 6);
    b.SetColor(stalk).Cylinder({0, r * 0.3f, 0}, r * 0.06f, r * 0.2f, 6);
    b.Pop();
    return b;
}

MeshBuilder Crown(const glm::vec4& gold, const glm::vec4& gem) {
    const float r = Waiter().HeadRadius, y = Waiter().HeadY;
    MeshBuilder b;
    b.SetColor(gold).Frustum({0, y + r * 0.55f, 0}, r * 0.95f, r * 1.05f, r * 0.4f, 16);
    for (int i = 0; i < 6; ++i) {
        const float a = glm::radians(60.0f * static_cast<float>(i));
        // The points stand on the rim, at 0.55 + 0.4 = 0.95 r, and 0.98 r out, between the band's
        // lower and upper radius. Six steps of 60 degrees close the ring.
        const glm::vec3 at(std::cos(a) * r * 0.98f, y + r * 0.95f, std::sin(a) * r * 0.98f);
        b.SetColor(gold).Cone(at, r * 0.2f, r * 0.45f, 6);
        // The gem drops 0.18 r below the point's foot and moves 0.08 r outwards, to 1.06 r from
        // the axis. The band is about 1.0 r wide there, so the gem shows instead of sinking in.
        b.SetColor(gem).Sphere(at + glm::vec3(0, -r * 0.18f, 0) + glm::vec3(std::cos(a), 0, std::sin(a)) * r * 0.08f,
                               r * 0.1f, 6, 4);
    }
    return b;
}

// ---- dresses, on the waiter's torso

struct DressColors {
    // The costume table fills this struct by position, so reordering the fields recolours dresses
    // without a compile error. Vest also paints the dots and the collar when those are chosen.
    glm::vec4 Shirt, Vest, Tie, Buttons;
    bool Dots = false;    // a batik pattern on the shirt
    bool Collar = false;  // a sailor's square collar
    bool Jacket = false;  // long tails below the hips
};

// Shirt, tie and buttons are common to every dress; the flags choose what lies over the shirt.
// Dots replace the vest panels and so does Collar, which is tested on its own and could join Dots.
// Jacket only alters the vest panels, so it has no effect beside either of the others.
MeshBuilder Dress(const DressColors& c) {
    const PersonProportions& p = Waiter();
    MeshBuilder b;
    const float bottom = p.HipY - 0.07f;
    const float top = p.ShoulderY + 0.05f;
    const glm::vec3 size(p.TorsoWidth, top - bottom, p.TorsoDepth);
    b.SetColor(c.Shirt).RoundedBox({0, bottom + size.y * 0.5f, 0}, size, p.TorsoDepth * 0.4f, 1);
    if (c.Dots) {
        b.SetColor(c.Vest);
        for (int row = 0; row < 5; ++row) {
            for (int col = -2; col <= 2; ++col) {
                // Odd rows shift by half the 0.18 column step, which staggers the dots. The
                // outermost one then sits at 0.36 + 0.09 = 0.45 of the width, still inside the
                // edge at 0.5.
                const float x = static_cast<float>(col) * size.x * 0.18f + (row % 2 ? size.x * 0.09f : 0.0f);
                b.Sphere({x, bottom + 0.05f + 0.075f * static_cast<float>(row), size.z * 0.5f + 0.004f}, 0.016f, 6, 4);
                b.Sphere({x, bottom + 0.05f + 0.075f * static_cast<float>(row), -size.z * 0.5f - 0.004f}, 0.016f, 6, 4);
            }
        }
    } else if (!c.Collar) {
        // Lengths are shares of the shirt's height. The vest is centred at 0.42 and 0.84 long, so
        // it starts exactly at the hem. The jacket spans 0.45 less half of 1.05, which is 7.5
        // percent below the hem, and a further 0.06 down: those are the tails.
        const float length = c.Jacket ? 1.05f : 0.84f;
        for (float side : {-1.0f, 1.0f}) {
            // Each panel is half the width, centred 0.27 out, so the inner edges stop at 0.02 on
            // either side and leave an open strip of shirt down the front.
            b.SetColor(c.Vest).RoundedBox(
                {side * size.x * 0.27f, bottom + size.y * (c.Jacket ? 0.45f : 0.42f) - (c.Jacket ? 0.06f : 0.0f),
                 0.012f},
                {size.x * 0.5f, size.y * length, size.z + 0.02f}, p.TorsoDepth * 0.35f, 1);
        }
    }
    if (c.Collar) {
        b.SetColor(c.Vest).Box({0, top - 0.07f, -size.z * 0.5f - 0.01f}, {size.x * 0.9f, 0.14f, 0.02f});
        b.Box({0, top - 0.02f, size.z * 0.5f + 0.005f}, {size.x * 0.7f, 0.04f, 0.02f});
        // The stripe starts where the flap's outer face ends, 0.02 behind the shirt, so it lies on
        // the flap and is not hidden in it.
        b.SetColor(c.Shirt).Box({0, top - 0.07f, -size.z * 0.5f - 0.022f}, {size.x * 0.8f, 0.012f, 0.004f});
        // The collar's two bands meet in a V on the chest; a band runs round the hem.
        b.SetColor(c.Vest);
        for (float side : {-1.0f, 1.0f}) {
            b.Push(platform::Pose({side * 0.05f, top - 0.08f, size.z * 0.5f + 0.01f}, {0, 0, side * 30.0f}));
            b.Box({0, 0, 0}, {0.03f, 0.14f, 0.012f}).Pop();
        }
        b.Box({0, bottom + 0.025f, 0}, {size.x + 0.012f, 0.035f, size.z + 0.012f});
    }
    b.SetColor(c.Tie);
    for (float side : {-1.0f, 1.0f}) {
        b.Push(platform::Pose({side * 0.04f, top - 0.04f, size.z * 0.5f + 0.015f}, {0, 0, side * 90.0f}));
        b.Cone({0, 0, 0}, 0.03f, 0.05f, 6).Pop();
    }
    b.SetColor(c.Buttons);
    // With their radius the buttons reach 0.033 in front of the shirt, past the vest panels'
    // 0.022, so they show on every variant.
    for (int i = 0; i < 3; ++i) b.Sphere({0.0f, bottom + 0.06f + 0.07f * i, size.z * 0.5f + 0.02f}, 0.013f, 6, 4);
    return b;
}

// ---- skates, in a foot's frame

struct SkateColors {
    glm::vec4 Boot, Stripe, Wheels;
    bool Fin = false;
};

// The foot's frame has the ground at y = 0. The boot's sole sits at kSkateHeight, the wheels fill
// the space below, and all parts share the 0.03 shift along z. Apart from the wheels, sizes across
// and along follow the leg's radius.
MeshBuilder Skate(const SkateColors& c) {
    const PersonProportions& p = Waiter();
    const float width = p.LegRadius * 2.3f;
    const float length = width * 2.0f;
    const float lift = WaiterModel::kSkateHeight;
    MeshBuilder b;
    b.SetColor(c.Boot).RoundedBox({0, lift + 0.06f, 0.03f}, {width, 0.12f, length}, 0.04f, 2);
    b.SetColor(c.Stripe).Box({0, lift + 0.1f, 0.03f + length * 0.3f}, {width + 0.005f, 0.03f, 0.03f});
    if (c.Fin) {
        b.Push(platform::Pose({0, lift + 0.1f, 0.03f - length * 0.5f}, {-90.0f, 0, 0}));
        b.Cone({0, 0, 0}, 0.035f, 0.09f, 6).Pop();
    }
    b.SetColor(Palette::Charcoal).Box({0, lift - 0.005f, 0.03f}, {width * 0.8f, 0.03f, length});
    b.SetColor(c.Wheels);
    for (float z : {-length * 0.35f, length * 0.35f}) {
        for (float side : {-1.0f, 1.0f}) {
            b.Push(platform::Pose({side * width * 0.42f, 0.038f, 0.03f + z}, {0, 0, 90}));
            // The wheel's centre is as high as its radius, 0.038, so it just touches the ground.
            // Starting the cylinder half its length back centres it on the axle.
            b.Cylinder({0, -0.018f, 0}, 0.038f, 0.036f, 10).Pop();
        }
    }
    return b;
}

using CostumeBuilder = std::function<MeshBuilder()>;

// The values are recipes, not meshes, so filling the map builds no geometry; CostumeMesh runs a
// recipe when its id is first asked for. std::less<> lets a string_view be looked up without
// making a string. The trailing flags of a Dress are Dots, Collar and Jacket, in that order.
const std::map<std::string, CostumeBuilder, std::less<>>& Costumes() {
    static const std::map<std::string, CostumeBuilder, std::less<>> looks{
        {"PT01", [] { return Cap(Palette::Tomato, Palette::WarmWhite); }},
        {"PT02", [] { return Toque(Palette::WarmWhite, Palette::Steel); }},
        {"PT03", [] { return StrawHat(Palette::Mustard, Palette::Tomato); }},
        {"PT04", [] { return Beret(Palette::Burgundy, Palette::Ink); }},
        {"PT05", [] { return Crown(Rgb(0xF7C948), Palette::Teal); }},
        {"PM01",
         [] {
             return Dress({Palette::WarmWhite, Palette::Tomato, Palette::Ink, Palette::Mustard});
         }},
        {"PM02",
         [] {
             return Dress({Palette::Mustard, Palette::WoodDark, Palette::Burgundy, Palette::WoodDark, true});
         }},
        {"PM03",
         [] {
             return Dress({Palette::WarmWhite, Palette::Navy, Palette::Tomato, Palette::Navy, false, true});
         }},
        {"PM04",
         [] {
             return Dress({Palette::WarmWhite, Palette::Charcoal, Palette::Ink, Palette::Ink, false, false, true});
         }},
        {"PM05",
         [] {
             return Dress({Palette::Cream, Rgb(0xF7C948), Palette::Burgundy, Palette::WarmWhite, false, false, true});
         }},
        {"PB01",
         [] {
             return Skate({Palette::WarmWhite, Palette::Tomato, Palette::Teal});
         }},
        {"PB02",
         [] {
             return Skate({Palette::Tomato, Palette::WarmWhite, Palette::WarmWhite});
         }},
        {"PB03",
         [] {
             return Skate({Rgb(0x9FD8B8), Palette::Pink, Palette::Pink});
         }},
        {"PB04",
         [] {
             return Skate({Palette::Charcoal, Palette::Orange, Palette::Orange, true});
         }},
    };
    return looks;
}

// ---- tables

struct TableColors {
    glm::vec4 Legs, Top, Cloth, Trim;
};

// Stacked from the floor at y = 0 so that the top disc ends exactly at kTopHeight; the glass
// stands on that height.
std::shared_ptr<platform::Mesh> SmallTable(const TableColors& c) {
    constexpr float kTop = TableModels::kTopHeight;
    MeshBuilder b;
    b.SetColor(c.Legs).Cylinder({0, 0, 0}, 0.3f, 0.04f, 16).Cylinder({0, 0, 0}, 0.06f, kTop - 0.04f, 10);
    b.SetColor(c.Cloth).Frustum({0, kTop - 0.17f, 0}, 0.46f, 0.42f, 0.15f, 20);
    b.SetColor(c.Top).Cylinder({0, kTop - 0.02f, 0}, 0.42f, 0.02f, 20);
    // The trim follows the cloth's lower edge about 0.005 further out, since at the same radius
    // the two surfaces would coincide.
    b.SetColor(c.Trim).Frustum({0, kTop - 0.17f, 0}, 0.465f, 0.455f, 0.035f, 20);
    b.SetColor(Palette::Glass).Cylinder({0, kTop, 0.3f}, 0.03f, 0.1f, 8);
    b.SetColor(Palette::Tomato).Sphere({0, kTop + 0.13f, 0.3f}, 0.04f, 8, 6);
    return b.Build();
}

std::shared_ptr<platform::Mesh> BigTable(const TableColors& c) {
    constexpr float kTop = TableModels::kTopHeight;
    MeshBuilder b;
    const glm::vec2 size(1.0f, 2.2f);
    b.SetColor(c.Legs);
    for (float x : {-1.0f, 1.0f}) {
        for (float z : {-1.0f, 1.0f}) b.Box({x * 0.4f, (kTop - 0.05f) * 0.5f, z * 0.98f}, {0.07f, kTop - 0.05f, 0.07f});
    }
    b.SetColor(c.Top).Box({0, kTop - 0.035f, 0}, {size.x, 0.05f, size.y});
    constexpr int kColumns = 4, kRows = 9;
    // Four by nine cells over 1.0 by 2.2 give 0.25 by 0.244, nearly square. Changing the size
    // calls for new counts to keep them so.
    const glm::vec2 cell(size.x / kColumns, size.y / kRows);
    for (int i = 0; i < kColumns; ++i) {
        for (int j = 0; j < kRows; ++j) {
            b.SetColor((i + j) % 2 == 0 ? c.Trim : c.Cloth);
            // The half step puts a box at its cell's centre: the first column lies at -0.5 + 0.125
            // = -0.375. The boxes dip 0.001 into the board, whose top is at kTop - 0.01, and rise
            // 0.001 above kTop.
            b.Box({-size.x * 0.5f + cell.x * (i + 0.5f), kTop - 0.005f, -size.y * 0.5f + cell.y * (j + 0.5f)},
                  {cell.x, 0.012f, cell.y});
        }
    }
    b.SetColor(Palette::Glass).Cylinder({0, kTop, 0.35f}, 0.03f, 0.1f, 8);
    b.SetColor(Palette::Leaf).Sphere({0, kTop + 0.13f, 0.35f}, 0.045f, 8, 6);
    return b.Build();
}

std::shared_ptr<platform::Mesh> Chair(const TableColors& c) {
    const float seat = TableModels::kSeatHeight;
    MeshBuilder b;
    b.SetColor(c.Legs);
    for (float x : {-0.18f, 0.18f}) {
        for (float z : {-0.18f, 0.18f}) b.Box({x, seat * 0.5f, z}, {0.05f, seat, 0.05f});
        b.Box({x, seat + 0.26f, -0.2f}, {0.05f, 0.52f, 0.05f});
    }
    b.SetColor(c.Top).Box({0, seat - 0.01f, 0}, {0.46f, 0.05f, 0.46f});
    b.SetColor(c.Trim).RoundedBox({0, seat + 0.03f, 0.01f}, {0.4f, 0.04f, 0.38f}, 0.02f, 1);
    b.SetColor(c.Top).Box({0, seat + 0.42f, -0.2f}, {0.42f, 0.2f, 0.05f});
    return b.Build();
}

const std::map<std::string, TableColors, std::less<>>& Tables() {
    static const std::map<std::string, TableColors, std::less<>> looks{
        {"RT01", {Palette::WoodDark, Palette::Wood, Palette::WarmWhite, Palette::Terracotta}},
        {"RT02", {Palette::Steel, Palette::Tomato, Palette::WarmWhite, Palette::Tomato}},
        {"RT03", {Palette::Ink, Palette::WoodDark, Palette::Cream, Palette::Forest}},
        {"RT04", {Palette::Charcoal, Rgb(0xF4F1EC), Rgb(0xE6E1DA), Palette::Navy}},
    };
    return looks;
}

// ---- floors and walls: a paint over the room's own light surfaces

const std::map<std::string, glm::vec4, std::less<>>& Paints() {
    static const std::map<std::string, glm::vec4, std::less<>> looks{
        {"RF01", glm::vec4(1.0f)}, {"RF02", Rgb(0xF2C98A)}, {"RF03", Rgb(0xE09A7A)}, {"RF04", Rgb(0x9CC3E6)},
        {"RW01", glm::vec4(1.0f)}, {"RW02", Rgb(0xBFE6CF)}, {"RW03", Rgb(0xD9826B)}, {"RW04", Rgb(0x8E9BC9)},
    };
    return looks;
}

// The renderer belongs to the new child object, so the returned pointer is only borrowed.
// BuildPaint passes a null mesh on purpose, to carry a material alone.
platform::MeshRenderer* Surface(GameObject& parent, const char* name, std::shared_ptr<platform::Mesh> mesh,
                                std::shared_ptr<platform::Material> material) {
    GameObject* object = GameObject::Create(name, &parent);
    return object->AddComponent<platform::MeshRenderer>(std::move(mesh), std::move(material));
}

// Shape and material are named separately so that a look can supply one without the other; dishes
// and tables pass the same renderer twice.
TargetMesh* Rigid(GameObject& object, platform::MeshRenderer* shape, platform::MeshRenderer* material) {
    auto* look = object.AddComponent<TargetMesh>();
    look->Type = MeshType::Rigid;
    look->SurfaceShape = shape;
    look->SurfaceMaterial = material;
    return look;
}

void BuildCostume(GameObject& root, std::string_view id) {
    auto* look = root.AddComponent<TargetMesh>();
    look->Type = MeshType::Deforming;
    // A deforming look names one surface in place of the shape and material pair. Ids come from
    // Costumes() through Register, so CostumeMesh finds them.
    look->DeformingSurface = Surface(root, "Surface", ShopLooks::CostumeMesh(id), ModelMaterials::Painted());
}

void BuildStand(GameObject& root, Enum::Food food) {
    auto* dish = Surface(root, "Dish", DishModels::Mesh(food), ModelMaterials::Painted());
    Rigid(root, dish, dish);
}

void BuildTable(GameObject& root, const TableColors& colors) {
    auto* small = Surface(root, ShopLooks::kSmallTable, SmallTable(colors), ModelMaterials::Painted());
    auto* big = Surface(root, ShopLooks::kBigTable, BigTable(colors), ModelMaterials::Painted());
    auto* chair = Surface(root, ShopLooks::kChair, Chair(colors), ModelMaterials::Painted());
    auto* tables = root.AddComponent<TableMesh>();
    tables->Table = Rigid(root, small, small);
    // The three looks sit on three objects: the root for the small table, the small table's object
    // for the big one, and the chair's own. No object gets two TargetMesh components, and the big
    // table's look depends on the small table's object staying.
    tables->BigTable = Rigid(small->GetGameObject(), big, big);
    tables->Chair = Rigid(chair->GetGameObject(), chair, chair);
}

void BuildPaint(GameObject& root, std::string_view id, const glm::vec4& color) {
    // With no mesh to hold colours, the paint's colour has to live in the material itself, named
    // after its id, such as Paint_RF02.
    auto material = std::make_shared<platform::Material>("Paint_" + std::string(id), color);
    // No shape: the room's floor and walls are laid out by the scene, the look only paints them.
    Rigid(root, nullptr, Surface(root, "Paint", nullptr, std::move(material)));
}

// An address that is already taken keeps its builder, so a prefab registered earlier wins over the
// one made here, and calling Register again changes nothing.
void RegisterMissing(const std::string& address, platform::Prefab::Builder builder) {
    if (!platform::Prefab::IsRegistered(address)) platform::Prefab::Register(address, std::move(builder));
}

}  // namespace

// Lists the ids from the same four sources that Register walks for "_Mesh" prefabs, so a new table
// of looks must be added in both. The list is made once; within the costumes, tables and paints
// the ids come in sorted order.
const std::vector<std::string>& ShopLooks::ItemIds() {
    static const std::vector<std::string> ids = [] {
        std::vector<std::string> all;
        for (const auto& [id, look] : Costumes()) all.push_back(id);
        for (const auto& [food, id] : Const::FoodItemDictionary) all.emplace_back(id);
        for (const auto& [id, look] : Tables()) all.push_back(id);
        for (const auto& [id, look] : Paints()) all.push_back(id);
        return all;
    }();
    return ids;
}

// Callers asking for the same id share one mesh, so altering it would alter it for all of them. An
// unknown id gives null and is not stored, which keeps the cache to real costumes.
std::shared_ptr<platform::Mesh> ShopLooks::CostumeMesh(std::string_view itemid) {
    static std::map<std::string, std::shared_ptr<platform::Mesh>, std::less<>> built;
    auto it = built.find(itemid);
    if (it != built.end()) return it->second;
    auto look = Costumes().find(itemid);
    if (look == Costumes().end()) return nullptr;
    return built[std::string(itemid)] = look->second().Build();
}

void ShopLooks::Register() {
    for (const auto& [id, look] : Costumes()) {
        // The builders outlive this loop, so here and below they capture ids, foods and colours by
        // value.
        RegisterMissing(id + "_Mesh", [id](GameObject& root) { BuildCostume(root, id); });
    }
    for (const auto& [food, id] : Const::FoodItemDictionary) {
        RegisterMissing(std::string(id) + "_Mesh", [food](GameObject& root) { BuildStand(root, food); });
    }
    for (const auto& [id, colors] : Tables()) {
        RegisterMissing(id + "_Mesh", [colors](GameObject& root) { BuildTable(root, colors); });
    }
    for (const auto& [id, color] : Paints()) {
        RegisterMissing(id + "_Mesh", [id, color](GameObject& root) { BuildPaint(root, id, color); });
    }
    for (const auto& [food, foodName] : EnumValues<Enum::Food>()) {
        for (const auto& [side, sideName] : EnumValues<Enum::FoodDirection>()) {
            // The side appears only in the address: both sides of a food get the same mesh. Unlike
            // BuildStand, these prefabs carry no TargetMesh.
            RegisterMissing(std::string(foodName) + "_" + std::string(sideName), [food](GameObject& root) {
                Surface(root, "Dish", DishModels::Mesh(food), ModelMaterials::Painted());
            });
        }
    }
}

}  // namespace Tamri
