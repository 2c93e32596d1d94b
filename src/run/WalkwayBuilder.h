#pragma once
// Puts the walkway of a layout into a built room, and the waiter on it.
#include "platform/core/GameObject.h"
#include "run/RoomLayout.h"

namespace Tamri {

class PlayerController;
class Restaurant;

// One node object per layout entry, in layout order, each a trigger volume
// wired to the room and its table; and the room's walls, which stop the
// waiter so that a dead end by a wall holds him until he turns back.
void BuildWalkway(Restaurant& restaurant, const RoomLayout& walkway);

// The waiter at the layout's play location: his body, moved by velocity, and
// his collider tagged "Player" whose trigger events reach the walkway. figure
// is his drawn model (WaiterModel); he gets a new one when it is null.
PlayerController* BuildPlayer(platform::GameObject* parent, Restaurant& restaurant, const RoomLayout& walkway,
                              platform::GameObject* figure = nullptr);

}  // namespace Tamri
