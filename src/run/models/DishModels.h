#pragma once
// The six dishes, each on a small plate, told apart by shape and colour: nasi
// goreng an orange rice mound under a fried egg; sate padang three skewers
// under yellow sauce; soto ayam a bowl of yellow soup with egg; fried chicken
// three golden drumsticks; hamburger a tall stacked bun; pizza a round pie with
// pepperoni. Dishes are slightly larger than life so they read from afar.
#include "data/Enum.h"
#include "platform/core/GameObject.h"
#include "platform/render/Mesh.h"

#include <memory>

namespace Tamri {

class DishModels {
public:
    static constexpr float kPlateRadius = 0.145f;

    // The dish with its plate, the plate's bottom at the origin; made once and shared,
    // so that a hand or a plate shows another dish by swapping its renderer's mesh.
    static std::shared_ptr<platform::Mesh> Mesh(Enum::Food food);
    // An object drawing the dish, named after it ("NasiGoreng", ...).
    static platform::GameObject* Build(platform::GameObject& parent, Enum::Food food);
};

}  // namespace Tamri
