#pragma once
// Builds the room of a layout: the run controller with its door, its tables in
// layout order and every pool of the run, wired together. The game screen is
// wired to the controller by whoever builds the scene.
#include "platform/core/GameObject.h"
#include "run/RoomLayout.h"

namespace Tamri {

class Restaurant;

// Throws DesignDataError when a table cannot seat the largest group of its size.
Restaurant* BuildRestaurant(platform::GameObject* parent, const RoomLayout& layout);

}  // namespace Tamri
