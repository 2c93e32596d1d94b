/*
 * Draws the six dishes as meshes and hands them out shared. Mesh builds the whole set on its first
 * call, each dish at full detail with a coarser copy attached for small sizes on screen, and later
 * calls only look it up. MakeDish puts the plate down first and lets one function per food stack
 * shapes on it, all inside a single scaling pose. Those functions work at the drawn size, measure
 * heights from kPlateTop, and leave the pose stack as they found it.
 */
#include "run/models/DishModels.h"

#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "run/models/ModelMaterials.h"
#include "run/models/Palette.h"

#include <glm/gtc/constants.hpp>

#include <array>
#include <cmath>

namespace Tamri {
namespace {

using platform::MeshBuilder;
using platform::Pose;

// Height at which food starts, in drawn size. The plate's solid part ends 0.004 lower, and its rim
// stands above this, at 0.024 + 0.01 = 0.034.
constexpr float kPlateTop = 0.028f;

// Dishes are drawn at this size and scaled to the plate radius.
constexpr float kDrawnPlateRadius = 0.19f;
// On the tables and in hands a dish stands some 10 to 20 pixels high: below
// this many a copy with half the steps round each shape looks the same. The
// large dish on a stand's board keeps every step.
constexpr float kCoarseBelowPixels = 36.0f;
constexpr float kCoarseDetail = 0.5f;

void SmallPlate(MeshBuilder& b) {
    const float r = kDrawnPlateRadius;
    b.SetColor(Palette::Plate).Frustum({0, 0, 0}, r * 0.7f, r, kPlateTop - 0.004f, 20);
    b.SetColor(Palette::PlateRim).Torus({0, kPlateTop - 0.004f, 0}, r * 0.93f, 0.01f, 24, 4);
}

void NasiGoreng(MeshBuilder& b) {
    b.SetFlat(true).SetColor(Palette::FriedRice).Sphere({-0.015f, kPlateTop + 0.04f, 0}, {0.125f, 0.058f, 0.11f}, 10, 6);
    b.SetFlat(false).SetColor(Palette::EggWhite);
    b.Sphere({-0.01f, kPlateTop + 0.094f, 0.0f}, {0.07f, 0.014f, 0.065f}, 12, 4);
    b.SetColor(Palette::Yolk).Sphere({-0.01f, kPlateTop + 0.106f, 0.0f}, {0.03f, 0.018f, 0.03f}, 10, 5);
    b.SetColor(Palette::Cucumber);
    for (int i = 0; i < 3; ++i) {
        b.Cylinder({0.125f, kPlateTop, -0.06f + 0.05f * static_cast<float>(i)}, 0.025f, 0.012f, 8);
    }
    b.SetColor(Palette::Tomato).Cylinder({0.1f, kPlateTop + 0.005f, 0.095f}, 0.028f, 0.012f, 8);
}

void SatePadang(MeshBuilder& b) {
    for (int i = 0; i < 3; ++i) {
        const float z = -0.07f + 0.07f * static_cast<float>(i);
        // Turning by 90 degrees about Z lays the skewer along X, so heights inside this pose are
        // positions along the stick.
        b.Push(Pose({0.0f, kPlateTop + 0.03f, z}, {0, 0, 90}));
        b.SetColor(Palette::Skewer).Cylinder({0, -0.17f, 0}, 0.006f, 0.32f, 5);
        b.SetFlat(true).SetColor(Palette::Satay);
        for (int k = 0; k < 4; ++k) {
            // Pieces are 0.042 long at steps of 0.052, which leaves 0.01 of stick showing between
            // them.
            b.Box({0, -0.09f + 0.052f * static_cast<float>(k), 0}, {0.045f, 0.042f, 0.045f});
        }
        b.SetFlat(false).Pop();
    }
    b.SetColor(Palette::PeanutSauce).Sphere({-0.02f, kPlateTop + 0.052f, 0.0f}, {0.05f, 0.016f, 0.12f}, 10, 4);
    b.SetFlat(true).SetColor(Palette::Leaf);
    b.Push(Pose({0.13f, kPlateTop + 0.03f, 0.09f}, {0, 45, 0})).Box({0, 0, 0}, {0.045f, 0.045f, 0.045f}).Pop();
    b.SetFlat(false);
}

void SotoAyam(MeshBuilder& b) {
    b.SetColor(Palette::WarmWhite).Frustum({0, kPlateTop, 0}, 0.075f, 0.15f, 0.085f, 18);
    b.SetColor(Palette::PlateRim).Torus({0, kPlateTop + 0.085f, 0}, 0.148f, 0.009f, 24, 4);
    // The soup lies on the bowl's top, inside its rim.
    const float surface = kPlateTop + 0.09f;
    // The disc spans 0.112 to 0.118, while the rim's tube reaches 0.113 + 0.009 = 0.122, so the
    // soup stays just below the edge.
    b.SetColor(Palette::Soup).Cylinder({0, surface - 0.006f, 0}, 0.14f, 0.006f, 18);
    b.SetColor(Palette::EggWhite).Sphere({0.04f, surface + 0.004f, -0.02f}, {0.04f, 0.018f, 0.03f}, 8, 4);
    b.SetColor(Palette::Yolk).Sphere({0.04f, surface + 0.012f, -0.02f}, {0.018f, 0.01f, 0.015f}, 6, 4);
    b.SetColor(Palette::Skewer);
    for (int i = 0; i < 4; ++i) {
        const float a = 1.9f + 0.9f * static_cast<float>(i);
        b.Box({std::cos(a) * 0.07f, surface + 0.004f, std::sin(a) * 0.07f}, {0.035f, 0.012f, 0.016f});
    }
    b.SetColor(Palette::Leaf);
    for (int i = 0; i < 6; ++i) {
        const float a = 0.4f + 1.05f * static_cast<float>(i);
        b.Sphere({std::cos(a) * 0.1f, surface + 0.006f, std::sin(a) * 0.1f}, 0.011f, 5, 3);
    }
}

void FriedChicken(MeshBuilder& b) {
    b.SetColor(Palette::Lettuce).Sphere({-0.04f, kPlateTop, 0.03f}, {0.1f, 0.015f, 0.08f}, 10, 4);
    for (int i = 0; i < 3; ++i) {
        const float yaw = -30.0f + 75.0f * static_cast<float>(i);
        // The yaw is the outer pose, so the small offset and the 8 degree tilt turn along with
        // each drumstick, at -30, 45 and 120 degrees.
        b.Push(Pose({0.0f, kPlateTop + 0.035f, 0.0f}, {0, yaw, 0}) * Pose({0, 0, -0.02f}, {0, 0, 8}));
        b.SetFlat(true).SetColor(Palette::Crispy).Sphere({-0.04f, 0, 0}, {0.07f, 0.045f, 0.05f}, 8, 6);
        b.SetFlat(false).SetColor(Palette::WarmWhite);
        b.Push(Pose({0.06f, 0, 0}, {0, 0, 90})).Cylinder({0, -0.04f, 0}, 0.011f, 0.08f, 6).Pop();
        b.Sphere({0.1f, 0.0f, 0.01f}, 0.016f, 6, 4).Sphere({0.1f, 0.0f, -0.01f}, 0.016f, 6, 4);
        b.Pop();
    }
}

void Hamburger(MeshBuilder& b) {
    // y is the top of the stack so far and must grow with the layers: 0.028 on the plate, 0.058 on
    // the lower bun, 0.09 on the patty, 0.11 where the upper bun is centred.
    float y = kPlateTop;
    b.SetColor(Palette::Bun).Cylinder({0, y, 0}, 0.105f, 0.03f, 16);
    y += 0.03f;
    b.SetColor(Palette::Lettuce).Torus({0, y + 0.004f, 0}, 0.095f, 0.014f, 16, 5);
    b.SetColor(Palette::Patty).Cylinder({0, y, 0}, 0.11f, 0.032f, 16);
    y += 0.032f;
    // Turned by 45 degrees, the square's corners reach 0.17 * 0.707 = 0.12, just past the patty's
    // 0.11.
    b.SetColor(Palette::Cheese).Push(Pose({0, y + 0.004f, 0}, {0, 45, 0})).Box({0, 0, 0}, {0.17f, 0.008f, 0.17f}).Pop();
    b.SetColor(Palette::Tomato).Cylinder({0, y + 0.008f, 0}, 0.09f, 0.012f, 14);
    y += 0.02f;
    b.SetColor(Palette::Bun).Sphere({0, y, 0}, {0.11f, 0.07f, 0.11f}, 16, 8);
    b.SetColor(Palette::WarmWhite);
    for (int i = 0; i < 7; ++i) {
        const float a = glm::two_pi<float>() * static_cast<float>(i) / 7.0f;
        // At 0.055 from the centre the bun's dome is 0.07 * sqrt(1 - 0.25), about 0.061, high, so
        // seeds centred at 0.058 are partly sunk into it.
        b.Sphere({std::cos(a) * 0.055f, y + 0.058f, std::sin(a) * 0.055f}, {0.01f, 0.005f, 0.006f}, 5, 3);
    }
    b.SetColor(Palette::Mustard);
    for (int i = 0; i < 4; ++i) {
        b.Push(Pose({0.14f, kPlateTop + 0.01f, -0.06f + 0.035f * static_cast<float>(i)}, {0, 10.0f * i, 80}));
        b.Box({0, 0, 0}, {0.012f, 0.09f, 0.012f}).Pop();
    }
}

void Pizza(MeshBuilder& b) {
    b.SetColor(Palette::PizzaCrust).Cylinder({0, kPlateTop, 0}, 0.17f, 0.016f, 22);
    b.Torus({0, kPlateTop + 0.018f, 0}, 0.16f, 0.016f, 22, 6);
    b.SetColor(Palette::Tomato).Cylinder({0, kPlateTop + 0.016f, 0}, 0.148f, 0.004f, 22);
    // The cheese starts where the sauce ends, at 0.048, and its radius is 0.012 smaller, so a red
    // ring shows inside the crust.
    b.SetColor(Palette::Cheese).Cylinder({0, kPlateTop + 0.02f, 0}, 0.136f, 0.004f, 22);
    b.SetColor(Palette::Pepperoni);
    const std::array<glm::vec2, 7> spots = {{{0, 0}, {0.08f, 0.02f}, {-0.07f, 0.05f}, {0.02f, 0.09f},
                                             {-0.03f, -0.08f}, {0.07f, -0.07f}, {-0.09f, -0.03f}}};
    for (const glm::vec2& s : spots) b.Cylinder({s.x, kPlateTop + 0.023f, s.y}, 0.025f, 0.005f, 10);
    b.SetColor(Palette::Leaf);
    for (const glm::vec2& s : {glm::vec2(0.04f, 0.05f), glm::vec2(-0.05f, -0.02f), glm::vec2(0.03f, -0.04f)}) {
        b.Sphere({s.x, kPlateTop + 0.026f, s.y}, {0.014f, 0.004f, 0.009f}, 6, 3);
    }
}

std::shared_ptr<platform::Mesh> MakeDish(Enum::Food food, float detail) {
    MeshBuilder b;
    b.SetDetail(detail);
    // 0.145 / 0.19 shrinks everything to about 0.76, heights included. The pose stays pushed until
    // Build, since it has to cover plate and food alike.
    b.Push(Pose({0, 0, 0}, {0, 0, 0}, glm::vec3(DishModels::kPlateRadius / kDrawnPlateRadius)));
    SmallPlate(b);
    switch (food) {
    case Enum::Food::NasiGoreng: NasiGoreng(b); break;
    case Enum::Food::SatePadang: SatePadang(b); break;
    case Enum::Food::SotoAyam: SotoAyam(b); break;
    case Enum::Food::FriedChicken: FriedChicken(b); break;
    case Enum::Food::Hamburger: Hamburger(b); break;
    case Enum::Food::Pizza: Pizza(b); break;
    }
    return b.Build();
}

}  // namespace

std::shared_ptr<platform::Mesh> DishModels::Mesh(Enum::Food food) {
    // Filled once, on the first call. The food's enum value is the index, so the values have to
    // run from 0 to 5, and a further food needs a larger array.
    static const std::array<std::shared_ptr<platform::Mesh>, 6> meshes = [] {
        std::array<std::shared_ptr<platform::Mesh>, 6> made;
        for (const auto& [food, name] : EnumValues<Enum::Food>()) {
            auto dish = MakeDish(food, 1.0f);
            dish->SetCoarse(MakeDish(food, kCoarseDetail), kCoarseBelowPixels);
            made[static_cast<size_t>(food)] = std::move(dish);
        }
        return made;
    }();
    return meshes.at(static_cast<size_t>(food));
}

platform::GameObject* DishModels::Build(platform::GameObject& parent, Enum::Food food) {
    platform::GameObject* dish = platform::GameObject::Create(EnumName(food), &parent);
    // The renderer is given the shared mesh, so to change one dish swap its mesh; editing the mesh
    // would alter the others of this food too.
    dish->AddComponent<platform::MeshRenderer>(Mesh(food), ModelMaterials::Painted());
    return dish;
}

}  // namespace Tamri
