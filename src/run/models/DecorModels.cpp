/*
 * Makes one decoration from a layout entry. Build looks the kind up in a table of drawing
 * functions, and the chosen function fills two mesh builders, one for painted surfaces and one for
 * glowing ones. Position, yaw and scale are then set on the object, not on the vertices, so the
 * functions draw at a fixed size around their own origin.
 */
#include "run/models/DecorModels.h"

#include "data/DesignDataError.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "run/models/ModelMaterials.h"
#include "run/models/Palette.h"

#include <glm/gtc/constants.hpp>

#include <cmath>
#include <functional>
#include <map>

namespace Tamri {
namespace {

using platform::MeshBuilder;

// Each renderer here takes one material, so shapes are sorted by material while they are drawn; a
// builder left empty gets no renderer.
struct Pieces {
    MeshBuilder painted;
    MeshBuilder glowing;
};

void Plant(Pieces& p) {
    MeshBuilder& b = p.painted;
    b.SetColor(Palette::Terracotta).Frustum({0, 0, 0}, 0.2f, 0.27f, 0.42f, 12);
    b.SetColor(glm::mix(Palette::Terracotta, Palette::Ink, 0.25f)).Torus({0, 0.42f, 0}, 0.26f, 0.03f, 12, 4);
    b.SetColor(Palette::WoodDark).Cylinder({0, 0.38f, 0}, 0.24f, 0.05f, 12);
    b.SetFlat(true);
    // Seven leaves fan out 360/7, about 51 degrees, apart, leaning 18, 28 or 38 degrees in turn.
    // Each is an ellipsoid raised by its own half height of 0.42, so its lower tip stays at the
    // pivot in the pot however far it leans.
    for (int i = 0; i < 7; ++i) {
        const float a = glm::two_pi<float>() * static_cast<float>(i) / 7.0f;
        const float lean = 18.0f + 10.0f * static_cast<float>(i % 3);
        b.SetColor(i % 2 == 0 ? Palette::Leaf : Palette::Forest);
        b.Push(platform::Pose({0, 0.42f, 0}, {lean, glm::degrees(a), 0}));
        b.Sphere({0, 0.42f, 0}, {0.12f, 0.42f, 0.06f}, 6, 5).Pop();
    }
    b.SetColor(Palette::Leaf).Sphere({0, 0.95f, 0}, {0.14f, 0.22f, 0.14f}, 6, 5);
    b.SetFlat(false);
}

void Window(Pieces& p) {
    const glm::vec2 size(1.5f, 1.2f);
    p.painted.SetColor(Palette::WarmWhite);
    p.painted.Box({0, size.y * 0.5f + 0.04f, 0.03f}, {size.x + 0.16f, 0.08f, 0.08f});
    p.painted.Box({0, -size.y * 0.5f - 0.05f, 0.05f}, {size.x + 0.24f, 0.08f, 0.14f});
    // The middle bar lands at 0 and the outer ones at 0.75 + 0.04 = 0.79 to either side, where
    // their inner edges meet the edges of the glass.
    for (float x : {-1.0f, 0.0f, 1.0f}) p.painted.Box({x * (size.x * 0.5f + 0.04f), 0, 0.03f}, {0.08f, size.y, 0.08f});
    p.painted.Box({0, 0, 0.03f}, {size.x, 0.06f, 0.06f});
    p.glowing.SetColor(Palette::Glass).Box({0, 0, 0.0f}, {size.x, size.y, 0.02f});
}

void Picture(Pieces& p) {
    p.painted.SetColor(Palette::WoodDark).Box({0, 0, 0.02f}, {0.9f, 0.7f, 0.04f});
    p.painted.SetColor(Palette::Mustard).Box({0, 0.12f, 0.045f}, {0.76f, 0.32f, 0.01f});
    p.painted.SetColor(Palette::Orange).Sphere({0.14f, 0.08f, 0.05f}, {0.12f, 0.12f, 0.01f}, 12, 4);
    p.painted.SetColor(Palette::Leaf).Box({0, -0.15f, 0.045f}, {0.76f, 0.24f, 0.01f});
    p.painted.SetColor(Palette::Forest).Sphere({-0.2f, -0.06f, 0.05f}, {0.16f, 0.1f, 0.01f}, 10, 4);
}

void Lamp(Pieces& p) {
    p.painted.SetColor(Palette::WoodDark).Box({0, 0, 0.03f}, {0.12f, 0.2f, 0.06f});
    p.painted.Box({0, 0.05f, 0.12f}, {0.03f, 0.03f, 0.18f});
    p.painted.SetColor(Palette::Mustard).Frustum({0, -0.14f, 0.22f}, 0.17f, 0.07f, 0.2f, 12);
    p.glowing.SetColor(platform::Rgb(0xFFE6A8)).Sphere({0, -0.15f, 0.22f}, 0.065f, 8, 6);
}

void MenuBoard(Pieces& p) {
    p.painted.SetColor(Palette::WoodDark).RoundedBox({0, 0, 0.03f}, {2.0f, 1.05f, 0.06f}, 0.03f, 1);
    p.painted.SetColor(Palette::Charcoal).Box({0, 0, 0.062f}, {1.86f, 0.92f, 0.01f});
    p.painted.SetColor(Palette::Cream);
    p.painted.Box({0, 0.33f, 0.07f}, {0.9f, 0.08f, 0.01f});
    for (int row = 0; row < 4; ++row) {
        for (float side : {-1.0f, 1.0f}) {
            // Rows lie at 0.12, -0.03, -0.18 and -0.33, and the long bars alternate between 0.55
            // and 0.49 wide.
            const float y = 0.12f - 0.15f * static_cast<float>(row);
            p.painted.Box({side * 0.48f - 0.05f, y, 0.07f}, {0.55f - 0.06f * (row % 2), 0.04f, 0.01f});
            p.painted.SetColor(Palette::Mustard).Box({side * 0.48f + 0.33f, y, 0.07f}, {0.1f, 0.04f, 0.01f});
            // The next bar is drawn in whatever colour is current, so cream has to be restored
            // after each mustard one.
            p.painted.SetColor(Palette::Cream);
        }
    }
}

// Keys are matched exactly against the layout's kind, so a new decoration needs an entry here as
// well as its function.
const std::map<std::string, std::function<void(Pieces&)>, std::less<>>& Kinds() {
    static const std::map<std::string, std::function<void(Pieces&)>, std::less<>> kinds = {
        {"Plant", Plant}, {"Window", Window}, {"Picture", Picture}, {"Lamp", Lamp}, {"MenuBoard", MenuBoard}};
    return kinds;
}

}  // namespace

platform::GameObject* DecorModels::Build(platform::GameObject& parent, const RoomLayout::Decoration& decoration) {
    const auto kind = Kinds().find(decoration.Kind);
    // Thrown before any object is created, so a bad entry adds nothing to the parent.
    if (kind == Kinds().end()) throw DesignDataError("Restaurant layout decor: unknown kind '" + decoration.Kind + "'");
    Pieces pieces;
    kind->second(pieces);
    platform::GameObject* object = platform::GameObject::Create(decoration.Kind, &parent);
    object->GetTransform().SetLocalPosition(decoration.Position);
    object->GetTransform().SetLocalEulerAngles({0, decoration.Yaw, 0});
    object->GetTransform().SetLocalScale(glm::vec3(decoration.Scale));
    if (!pieces.painted.Empty()) {
        object->AddComponent<platform::MeshRenderer>(pieces.painted.Build(), ModelMaterials::Painted(), true);
    }
    if (!pieces.glowing.Empty()) {
        // As a child, the glow inherits the position, yaw and scale set above and needs no
        // transform of its own.
        platform::GameObject* glow = platform::GameObject::Create("Glow", object);
        glow->AddComponent<platform::MeshRenderer>(pieces.glowing.Build(), ModelMaterials::Glowing(), true);
    }
    return object;
}

}  // namespace Tamri
