#pragma once
// Puts the two food stands of a layout into a built room: one stand per side,
// with its looks, showing the equipped dish, reached from the walkway's stand
// nodes and cooking at the level's speed.
#include "data/Enum.h"
#include "platform/core/GameObject.h"
#include "run/RoomLayout.h"

#include <array>
#include <map>

namespace Tamri {

class Restaurant;

// Per side (FoodDirection), the looks the view has drawn of that side's stand, by dish.
using StandFigures = std::array<std::map<Enum::Food, platform::GameObject*>, 2>;

// The stand of a side whose looks are drawn sits on the looks' own object and
// takes them up; the stand of a side without looks is placed where the layout
// puts it, below parent, and builds its own. Each stand is initialised and
// synchronised with the profile, handed to the restaurant (FoodStands, by
// side) and to the stand nodes of the room's walkway. Throws DesignDataError
// unless the layout has exactly one stand on each side.
void BuildFoodStands(platform::GameObject* parent, Restaurant& restaurant, const RoomLayout& look,
                     const StandFigures& figures = {});

}  // namespace Tamri
