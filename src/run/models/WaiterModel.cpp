#include "run/models/WaiterModel.h"

#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "run/models/DishModels.h"
#include "run/models/ModelMaterials.h"
#include "run/models/ModelParts.h"
#include "run/models/Palette.h"

namespace Tamri {
namespace {

using platform::GameObject;
using platform::MeshBuilder;

constexpr float kCarryPitch = -70.0f;
// Carried plates are drawn larger than life: at the room's distance a true-size
// plate is a few pixels high, and what the waiter holds decides every move.
constexpr float kCarriedDishScale = 1.7f;

void SetMesh(GameObject* slot, const MeshBuilder& builder) {
    if (!slot) return;
    if (auto* renderer = slot->GetComponent<platform::MeshRenderer>()) renderer->SetMesh(builder.Build());
    else slot->AddComponent<platform::MeshRenderer>(builder.Build(), ModelMaterials::Painted());
}

// White shirt under a red waistcoat with a black bow tie.
MeshBuilder Dress(const PersonProportions& p) {
    MeshBuilder b;
    const float bottom = p.HipY - 0.07f;
    const float top = p.ShoulderY + 0.05f;
    const glm::vec3 size(p.TorsoWidth, top - bottom, p.TorsoDepth);
    b.SetColor(Palette::WarmWhite).RoundedBox({0, bottom + size.y * 0.5f, 0}, size, p.TorsoDepth * 0.4f, 1);
    b.SetColor(Palette::Tomato);
    for (float side : {-1.0f, 1.0f}) {
        b.RoundedBox({side * size.x * 0.27f, bottom + size.y * 0.42f, 0.012f},
                     {size.x * 0.5f, size.y * 0.84f, size.z + 0.02f}, p.TorsoDepth * 0.35f, 1);
    }
    b.SetColor(Palette::Ink);
    for (float side : {-1.0f, 1.0f}) {
        b.Push(platform::Pose({side * 0.04f, top - 0.04f, size.z * 0.5f + 0.015f}, {0, 0, side * 90.0f}));
        b.Cone({0, 0, 0}, 0.03f, 0.05f, 6).Pop();
    }
    b.SetColor(Palette::Mustard);
    for (int i = 0; i < 3; ++i) b.Sphere({0.0f, bottom + 0.06f + 0.07f * i, size.z * 0.5f + 0.02f}, 0.013f, 6, 4);
    return b;
}

MeshBuilder Hat(const PersonProportions& p) {
    const float r = p.HeadRadius;
    const float y = p.HeadY;
    MeshBuilder b;
    b.SetColor(Palette::Tomato).Sphere({0, y + r * 0.32f, -r * 0.04f}, {r * 1.1f, r * 0.82f, r * 1.1f}, 14, 8);
    b.RoundedBox({0, y + r * 0.38f, r * 1.02f}, {r * 1.3f, r * 0.1f, r * 0.8f}, r * 0.05f, 1);
    b.SetColor(Palette::WarmWhite).Sphere({0, y + r * 1.12f, 0}, r * 0.14f, 8, 6);
    return b;
}

// A boot on a plate with four wheels, in the foot's frame.
MeshBuilder Skate(const PersonProportions& p) {
    const float width = p.LegRadius * 2.3f;
    const float length = width * 2.0f;
    const float lift = WaiterModel::kSkateHeight;
    MeshBuilder b;
    b.SetColor(Palette::WarmWhite).RoundedBox({0, lift + 0.06f, 0.03f}, {width, 0.12f, length}, 0.04f, 2);
    b.SetColor(Palette::Tomato).Box({0, lift + 0.1f, 0.03f + length * 0.3f}, {width + 0.005f, 0.03f, 0.03f});
    b.SetColor(Palette::Charcoal).Box({0, lift - 0.005f, 0.03f}, {width * 0.8f, 0.03f, length});
    b.SetColor(Palette::Teal);
    for (float z : {-length * 0.35f, length * 0.35f}) {
        for (float side : {-1.0f, 1.0f}) {
            b.Push(platform::Pose({side * width * 0.42f, 0.038f, 0.03f + z}, {0, 0, 90}));
            b.Cylinder({0, -0.018f, 0}, 0.038f, 0.036f, 10).Pop();
        }
    }
    return b;
}

}  // namespace

PersonLook WaiterModel::Look() {
    PersonLook look;
    look.Height = 1.62f;
    look.Skin = Palette::SkinMedium;
    look.Hair = Palette::HairDark;
    look.Style = HairStyle::Short;
    look.Top = Palette::WarmWhite;
    look.Bottom = Palette::Charcoal;
    look.Shoes = Palette::WarmWhite;
    return look;
}

GameObject* WaiterModel::Build(GameObject& parent) {
    const PersonLook look = Look();
    const PersonProportions p = PersonProportions::Of(look);
    GameObject* waiter = PersonModel::Build(parent, "Waiter", look);
    waiter->Find(ModelParts::Body)->GetTransform().SetLocalPosition({0, kSkateHeight, 0});
    SetMesh(waiter->Find(ModelParts::Dress), Dress(p));
    SetMesh(waiter->Find(ModelParts::Hat), Hat(p));
    for (const char* shoe : {ModelParts::LeftShoe, ModelParts::RightShoe}) {
        GameObject* slot = waiter->Find(shoe);
        // The skate's wheels stand on the floor while the body rides above it.
        slot->GetTransform().SetLocalPosition(slot->GetTransform().LocalPosition() - glm::vec3(0, kSkateHeight, 0));
        SetMesh(slot, Skate(p));
    }
    MeshBuilder ring;
    ring.SetColor(Palette::Teal).Push(platform::Pose({0, 0.016f, 0}, {0, 0, 0}, {1.0f, 0.3f, 1.0f}));
    ring.Torus({0, 0, 0}, 0.5f, 0.035f, 24, 4).Pop();
    GameObject* marker = GameObject::Create(kMarker, waiter);
    marker->AddComponent<platform::MeshRenderer>(ring.Build(), ModelMaterials::Painted());
    for (const char* hand : {ModelParts::LeftHand, ModelParts::RightHand}) {
        GameObject* dish = GameObject::Create(ModelParts::Dish, waiter->Find(hand));
        dish->GetTransform().SetLocalEulerAngles({-kCarryPitch, 0, 0});
        dish->GetTransform().SetLocalPosition({0, 0, 0.07f});
        dish->GetTransform().SetLocalScale(glm::vec3(kCarriedDishScale));
        dish->AddComponent<platform::MeshRenderer>(DishModels::Mesh(Enum::Food::NasiGoreng), ModelMaterials::Painted());
        dish->SetActive(false);
    }
    return waiter;
}

GameObject* WaiterModel::Hand(GameObject& waiter, Enum::FoodDirection side) {
    return waiter.Find(side == Enum::FoodDirection::Left ? ModelParts::LeftHand : ModelParts::RightHand);
}

void WaiterModel::Carry(GameObject& waiter, Enum::FoodDirection side, std::optional<Enum::Food> dish) {
    GameObject* hand = Hand(waiter, side);
    if (!hand) return;
    hand->Parent()->GetTransform().SetLocalEulerAngles({dish ? kCarryPitch : 0.0f, 0, 0});
    GameObject* shown = hand->Find(ModelParts::Dish);
    if (dish) shown->GetComponent<platform::MeshRenderer>()->SetMesh(DishModels::Mesh(*dish));
    shown->SetActive(dish.has_value());
}

}  // namespace Tamri
