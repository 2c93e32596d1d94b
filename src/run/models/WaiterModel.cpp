/*
 * Dresses a general person figure as the waiter and lets him carry dishes. Build raises the body
 * onto skates, fills the costume slots, adds the floor ring and prepares a hidden dish in each
 * hand; Carry later swaps that dish's mesh and shows or hides it. Carry relies on the objects and
 * renderers that Build made, so it is meant for a figure from Build.
 */
#include "run/models/WaiterModel.h"

#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "run/models/DishModels.h"
#include "run/models/ModelMaterials.h"
#include "run/models/ModelParts.h"
#include "run/models/Palette.h"
#include "run/models/ShopLooks.h"

namespace Tamri {
namespace {

using platform::GameObject;
using platform::MeshBuilder;

// Degrees about X for the raised arm; negative swings a hanging arm forward, towards +Z.
constexpr float kCarryPitch = -70.0f;
// Carried plates are drawn larger than life: at the room's distance a true-size
// plate is a few pixels high, and what the waiter holds decides every move.
constexpr float kCarriedDishScale = 1.7f;

// Reuses the slot's renderer, and with it the material, when there is one, so dressing a slot
// twice doesn't stack renderers. A missing slot is skipped.
void SetMesh(GameObject* slot, std::shared_ptr<platform::Mesh> mesh) {
    if (!slot) return;
    if (auto* renderer = slot->GetComponent<platform::MeshRenderer>())
        renderer->SetMesh(std::move(mesh));
    else
        slot->AddComponent<platform::MeshRenderer>(std::move(mesh), ModelMaterials::Painted());
}

// He starts in the free items every new profile owns and wears.
constexpr const char* kStartingHat = "PT01";
constexpr const char* kStartingDress = "PM01";
constexpr const char* kStartingSkates = "PB01";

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
    GameObject* waiter = PersonModel::Build(parent, "Waiter", look);
    // Lifts the whole body by the height of the skates; the shoe slots are lowered by the same
    // 0.09 below, which cancels the lift for them.
    waiter->Find(ModelParts::Body)->GetTransform().SetLocalPosition({0, kSkateHeight, 0});
    SetMesh(waiter->Find(ModelParts::Dress), ShopLooks::CostumeMesh(kStartingDress));
    SetMesh(waiter->Find(ModelParts::Hat), ShopLooks::CostumeMesh(kStartingHat));
    for (const char* shoe : {ModelParts::LeftShoe, ModelParts::RightShoe}) {
        GameObject* slot = waiter->Find(shoe);
        // The skate's wheels stand on the floor while the body rides above it.
        slot->GetTransform().SetLocalPosition(slot->GetTransform().LocalPosition() - glm::vec3(0, kSkateHeight, 0));
        SetMesh(slot, ShopLooks::CostumeMesh(kStartingSkates));
    }
    MeshBuilder ring;
    // Flattened to 0.3 of its height, the ring's tube reaches 0.0105 up and down from y = 0.016.
    // It thus stays about 0.005 clear of the floor and can't flicker against it.
    ring.SetColor(Palette::Teal).Push(platform::Pose({0, 0.016f, 0}, {0, 0, 0}, {1.0f, 0.3f, 1.0f}));
    ring.Torus({0, 0, 0}, 0.5f, 0.035f, 24, 4).Pop();
    // A child of the waiter and not of his body, so it stays on the floor and moves with him.
    GameObject* marker = GameObject::Create(kMarker, waiter);
    marker->AddComponent<platform::MeshRenderer>(ring.Build(), ModelMaterials::Painted());
    for (const char* hand : {ModelParts::LeftHand, ModelParts::RightHand}) {
        GameObject* dish = GameObject::Create(ModelParts::Dish, waiter->Find(hand));
        // The opposite of the arm's pitch: with the arm at -70 and the plate at +70 the sum is 0,
        // so a carried plate is level.
        dish->GetTransform().SetLocalEulerAngles({-kCarryPitch, 0, 0});
        // With the arm raised, the hand's +Z points mostly upwards, so this offset lifts the plate
        // onto the hand.
        dish->GetTransform().SetLocalPosition({0, 0, 0.07f});
        dish->GetTransform().SetLocalScale(glm::vec3(kCarriedDishScale));
        // The mesh here is just a first value, as Carry sets the right one before showing it. The
        // renderer itself must exist, because Carry uses it without a test.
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
    // The hand's parent is the arm, and turning the arm takes hand and plate along.
    hand->Parent()->GetTransform().SetLocalEulerAngles({dish ? kCarryPitch : 0.0f, 0, 0});
    GameObject* shown = hand->Find(ModelParts::Dish);
    // The mesh is changed before the object is shown, so the previous dish never appears. With no
    // dish the old mesh stays on the hidden object.
    if (dish) shown->GetComponent<platform::MeshRenderer>()->SetMesh(DishModels::Mesh(*dish));
    shown->SetActive(dish.has_value());
}

}  // namespace Tamri
