/*
 * Builds one food stand under a parent object. The counter, awning, sign and cooking station are
 * drawn one after another into a single MeshBuilder, so they end up as one painted mesh on one
 * renderer, coloured per shape by the builder's current colour. Steam and the two plates stay
 * separate child objects, because they move or change on their own. The measurements at the top
 * are shared by the parts, so moving the counter's top or edges carries the awning, sign, station
 * and steam along.
 */
#include "run/models/StandModels.h"

#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "run/models/DishModels.h"
#include "run/models/ModelMaterials.h"
#include "run/models/ModelParts.h"
#include "run/models/Palette.h"

#include <string>

namespace Tamri {
namespace {

using platform::GameObject;
using platform::MeshBuilder;
using platform::Pose;

// Measured in the stand's frame, with the floor at y = 0 and the customer's side at +Z. The
// worktop is 1.33 deep, from kBack to kFront, so its middle lies at z = 0.115 and not at the
// origin.
constexpr float kWidth = 2.3f;
constexpr float kCounterTop = 1.045f;
constexpr float kBack = -0.55f;
constexpr float kFront = 0.78f;

// The body colour also paints every second awning stripe and the sign's dots; the trim goes on the
// base, the posts and the sign's frame.
struct StandLook {
    glm::vec4 body;
    glm::vec4 stripe;
    glm::vec4 trim;
};

StandLook LookOf(Enum::Food food) {
    switch (food) {
    case Enum::Food::NasiGoreng: return {Palette::Terracotta, Palette::Mustard, Palette::WoodDark};
    case Enum::Food::SatePadang: return {Palette::Burgundy, Palette::Cream, Palette::WoodDark};
    case Enum::Food::SotoAyam: return {Palette::Forest, Palette::Mustard, Palette::WoodDark};
    case Enum::Food::FriedChicken: return {Palette::Tomato, Palette::WarmWhite, Palette::Charcoal};
    case Enum::Food::Hamburger: return {Palette::Navy, Palette::Mustard, Palette::Tomato};
    case Enum::Food::Pizza: return {Palette::Forest, Palette::WarmWhite, Palette::Tomato};
    }
    // Reached just for a value outside the six dishes: such a stand gets plain wood colours, and
    // Station adds nothing to its counter.
    return {Palette::Wood, Palette::Cream, Palette::WoodDark};
}

void Counter(MeshBuilder& b, const StandLook& look) {
    const float depth = kFront - kBack;
    const float middle = (kFront + kBack) * 0.5f;
    // The z of the body's front: 0.065 + 1.23 / 2 = 0.68. The worktop reaches 0.78, so it
    // overhangs the body by 0.1, and the coloured band is laid against this plane.
    const float face = middle - 0.05f + (depth - 0.1f) * 0.5f;
    b.SetColor(look.body).RoundedBox({0, 0.48f, middle - 0.05f}, {kWidth, 0.96f, depth - 0.1f}, 0.06f, 2);
    // Centred half its own thickness in front of the face, so the band's back touches the body and
    // its front stands out by 0.012. Level with the face, the two surfaces would flicker against
    // each other.
    b.SetColor(look.stripe).Box({0, 0.62f, face + 0.006f}, {kWidth - 0.3f, 0.14f, 0.012f});
    b.SetColor(look.trim).Box({0, 0.06f, middle - 0.05f}, {kWidth + 0.04f, 0.12f, depth - 0.06f});
    // The worktop spans y 0.955 to 1.045. Its lower 0.005 sinks into the body, which ends at 0.96,
    // so no gap shows, and its upper side is exactly kCounterTop, where the posts and the station
    // stand.
    b.SetColor(Palette::WoodLight).RoundedBox({0, kCounterTop - 0.045f, middle}, {kWidth + 0.1f, 0.09f, depth}, 0.03f, 1);
}

void Awning(MeshBuilder& b, const StandLook& look) {
    b.SetColor(look.trim);
    // The back posts are 0.25 taller than the front ones, to follow the roof that slopes down
    // towards the customer.
    for (float x : {-kWidth * 0.5f + 0.06f, kWidth * 0.5f - 0.06f}) {
        b.Cylinder({x, kCounterTop, kFront - 0.12f}, 0.045f, 1.45f, 8);
        b.Cylinder({x, kCounterTop, kBack + 0.1f}, 0.045f, 1.7f, 8);
    }
    constexpr int kStripes = 8;
    // The roof is 0.3 wider than the counter: 2.6 / 8 gives stripes of 0.325, the first centred at
    // x = -1.1375.
    const float stripe = (kWidth + 0.3f) / kStripes;
    for (int i = 0; i < kStripes; ++i) {
        const float x = -(kWidth + 0.3f) * 0.5f + stripe * (static_cast<float>(i) + 0.5f);
        b.SetColor(i % 2 == 0 ? look.body : look.stripe);
        // The pose tilts each stripe by 14 degrees about its own centre. As the stripes share the
        // same y, z and tilt, they form one flat roof.
        b.Push(Pose({x, kCounterTop + 1.58f, (kFront + kBack) * 0.5f + 0.12f}, {14, 0, 0}));
        // The extra 0.002 of width lets neighbouring stripes overlap slightly, so no crack opens
        // between them.
        b.Box({0, 0, 0}, {stripe + 0.002f, 0.06f, kFront - kBack + 0.45f});
        // A short upright disc at the stripe's front edge gives the scalloped hem. It runs from
        // -0.09 to 0.03 in the tilted frame, ending level with the roof's upper side.
        b.Cylinder({0, -0.09f, (kFront - kBack + 0.45f) * 0.5f - 0.04f}, stripe * 0.5f, 0.12f, 8);
        b.Pop();
    }
}

void Sign(MeshBuilder& b, const StandLook& look, Enum::Food food) {
    const float y = kCounterTop + 1.95f;
    // Leans the board back so that it faces a camera looking down on the room. The pose is popped
    // before the dish is placed, so the dish takes its own tilt.
    b.Push(Pose({0, y, kBack + 0.25f}, {-25, 0, 0}));
    b.SetColor(look.trim).RoundedBox({0, 0, 0}, {1.3f, 0.62f, 0.1f}, 0.05f, 2);
    b.SetColor(Palette::Cream).RoundedBox({0, 0, 0.05f}, {1.18f, 0.5f, 0.04f}, 0.04f, 1);
    b.SetColor(look.body);
    for (int i = 0; i < 3; ++i) b.Sphere({-0.3f + 0.3f * static_cast<float>(i), 0.0f, 0.08f}, {0.1f, 0.1f, 0.02f}, 10, 4);
    b.Pop();
    // The stand's dish, large, on top of its board.
    b.Push(Pose({0, y + 0.28f, kBack + 0.34f}, {35, 0, 0}, glm::vec3(4.2f)));
    // Copies the dish's geometry into the stand's mesh under the pushed pose, 4.2 times its size
    // and tipped forward to show its top. The sign therefore costs no extra renderer.
    b.Append(*DishModels::Mesh(food));
    b.Pop();
}

// What cooks the dish, on the back of the counter.
void Station(MeshBuilder& b, Enum::Food food) {
    const float top = kCounterTop;
    const float z = kBack + 0.3f;
    switch (food) {
    case Enum::Food::NasiGoreng:
        b.SetColor(Palette::Charcoal).Cylinder({0.45f, top, z}, 0.28f, 0.12f, 12);
        b.SetColor(Palette::Ink).Sphere({0.45f, top + 0.22f, z}, {0.32f, 0.11f, 0.32f}, 14, 6);
        b.SetColor(Palette::FriedRice).Sphere({0.45f, top + 0.27f, z}, {0.24f, 0.05f, 0.24f}, 12, 4);
        b.SetColor(Palette::Charcoal).Cylinder({-0.5f, top, z}, 0.2f, 0.28f, 12);
        break;
    case Enum::Food::SatePadang:
        b.SetColor(Palette::Charcoal).Box({0.2f, top + 0.08f, z}, {1.2f, 0.16f, 0.36f});
        // The embers span 0.155 to 0.175 above the counter while the grill's box ends at 0.16, so
        // just a thin glowing layer shows.
        b.SetColor(Palette::Orange).Box({0.2f, top + 0.165f, z}, {1.1f, 0.02f, 0.28f});
        b.SetColor(Palette::Satay);
        for (int i = 0; i < 6; ++i) b.Box({-0.25f + 0.18f * static_cast<float>(i), top + 0.2f, z}, {0.06f, 0.05f, 0.3f});
        break;
    case Enum::Food::SotoAyam:
        b.SetColor(Palette::Steel).Cylinder({0.4f, top, z}, 0.3f, 0.42f, 16);
        // The soup's surface ends at 0.425, slightly above the pot's 0.42; any lower and the pot's
        // closed top would hide it.
        b.SetColor(Palette::Soup).Cylinder({0.4f, top + 0.4f, z}, 0.27f, 0.025f, 16);
        b.SetColor(Palette::Charcoal).Torus({0.4f, top + 0.42f, z}, 0.3f, 0.02f, 16, 4);
        b.SetColor(Palette::WarmWhite);
        for (int i = 0; i < 3; ++i) b.Frustum({-0.55f + 0.22f * i, top, z + 0.1f}, 0.06f, 0.1f, 0.08f, 10);
        break;
    case Enum::Food::FriedChicken:
        b.SetColor(Palette::Steel).Box({0.35f, top + 0.17f, z}, {0.8f, 0.34f, 0.42f});
        b.SetColor(Palette::Mustard).Box({0.35f, top + 0.345f, z}, {0.7f, 0.012f, 0.34f});
        b.SetColor(Palette::Tomato).Frustum({-0.55f, top, z}, 0.16f, 0.22f, 0.32f, 12);
        b.SetColor(Palette::Crispy).Sphere({-0.55f, top + 0.33f, z}, {0.2f, 0.08f, 0.2f}, 10, 5);
        break;
    case Enum::Food::Hamburger:
        b.SetColor(Palette::Charcoal).Box({0.3f, top + 0.06f, z}, {1.0f, 0.12f, 0.42f});
        b.SetColor(Palette::Patty);
        for (int i = 0; i < 3; ++i) b.Cylinder({0.0f + 0.3f * i, top + 0.12f, z}, 0.1f, 0.03f, 12);
        b.SetColor(Palette::Tomato).Cylinder({-0.6f, top, z}, 0.06f, 0.26f, 8);
        b.SetColor(Palette::Mustard).Cylinder({-0.45f, top, z}, 0.06f, 0.26f, 8);
        break;
    case Enum::Food::Pizza:
        // The sphere is centred on the worktop, so its lower half is buried in the counter and the
        // rest reads as a dome.
        b.SetColor(Palette::Terracotta).Sphere({0.35f, top, z}, {0.48f, 0.5f, 0.4f}, 16, 8);
        b.SetColor(Palette::Ink).Sphere({0.35f, top + 0.1f, z + 0.33f}, {0.2f, 0.16f, 0.1f}, 10, 6);
        b.SetColor(Palette::Orange).Sphere({0.35f, top + 0.08f, z + 0.32f}, {0.14f, 0.08f, 0.08f}, 10, 6);
        b.SetColor(Palette::Terracotta).Cylinder({0.35f, top + 0.45f, z - 0.05f}, 0.07f, 0.35f, 8);
        break;
    }
}

bool Steams(Enum::Food food) {
    return food == Enum::Food::SotoAyam || food == Enum::Food::SatePadang || food == Enum::Food::NasiGoreng ||
           food == Enum::Food::Pizza;
}

// Every look has the part the cooking animation moves; only pots and ovens give off steam.
void AddSteam(GameObject& stand, Enum::Food food) {
    // Created before the test, so that code looking for this child finds it on a stand without
    // steam too; there it is an empty object.
    GameObject* steam = GameObject::Create("Steam", &stand);
    if (!Steams(food)) return;
    const float x = food == Enum::Food::SatePadang ? 0.2f : 0.4f;
    // The pizza oven's steam starts higher, at 0.85 above the counter, just over its chimney,
    // which ends at 0.8. The others start near the rim of the pot or grill.
    steam->GetTransform().SetLocalPosition({x, kCounterTop + (food == Enum::Food::Pizza ? 0.85f : 0.45f), kBack + 0.3f});
    platform::ParticleSettings s;
    s.looping = true;
    s.playOnAwake = true;
    // Five particles a second living 1.8 seconds make about 9 at once, well below the limit of 24.
    // They grow and fade to nothing, so none vanishes abruptly.
    s.rate = 5.0f;
    s.lifetime = 1.8f;
    s.speed = 0.35f;
    s.spread = 15.0f;
    s.shapeRadius = 0.12f;
    s.startSize = 0.18f;
    s.endSize = 0.5f;
    s.startColor = glm::vec4(1.0f, 1.0f, 1.0f, 0.4f);
    s.endColor = glm::vec4(1.0f, 1.0f, 1.0f, 0.0f);
    s.maxParticles = 24;
    steam->AddComponent<platform::ParticleSystem>(s, ModelMaterials::Steam());
}

}  // namespace

platform::GameObject* StandModels::Build(GameObject& parent, Enum::Food food, const std::array<glm::vec3, 2>& places) {
    GameObject* stand = GameObject::Create(EnumName(food), &parent);
    const StandLook look = LookOf(food);
    MeshBuilder b;
    Counter(b, look);
    Awning(b, look);
    Sign(b, look, food);
    Station(b, food);
    stand->AddComponent<platform::MeshRenderer>(b.Build(), ModelMaterials::Painted(), true);
    AddSteam(*stand, food);
    // The position in the array becomes the number in the child's name, so the order of places
    // decides which plate is "Place0".
    for (size_t i = 0; i < places.size(); ++i) {
        GameObject* place = GameObject::Create(std::string(ModelParts::Place) + std::to_string(i), stand);
        place->GetTransform().SetLocalPosition(places[i]);
        DishModels::Build(*place, food);
    }
    return stand;
}

}  // namespace Tamri
