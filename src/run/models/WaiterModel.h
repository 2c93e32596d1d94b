#pragma once
// The waiter: a figure on roller skates in a white shirt, a red waistcoat and
// a red cap, so that the player finds him at once among the customers. His
// two hands, "Body/LeftArm/LeftHand" and "Body/RightArm/RightHand" (the
// hands of FoodDirection Left and Right), each hold a "Dish" renderer that is
// hidden until he carries something; showing a dish means giving it that
// dish's mesh and showing it. The costume slots of the shop are the renderers
// "Hat", "Dress" and the two shoes (ModelParts).
#include "data/Enum.h"
#include "platform/core/GameObject.h"
#include "run/models/PersonModel.h"

#include <optional>

namespace Tamri {

class WaiterModel {
public:
    static constexpr float kSkateHeight = 0.09f;
    // A teal ring on the floor around him: the player's own figure is found at a glance.
    static constexpr const char* kMarker = "Marker";

    static PersonLook Look();
    static platform::GameObject* Build(platform::GameObject& parent);
    // The hand of that side, or null when the object is not a waiter.
    static platform::GameObject* Hand(platform::GameObject& waiter, Enum::FoodDirection side);
    // Shows the dish in that hand with the arm held out to carry it, or, with none, lowers the empty hand.
    static void Carry(platform::GameObject& waiter, Enum::FoodDirection side, std::optional<Enum::Food> dish);
};

}  // namespace Tamri
