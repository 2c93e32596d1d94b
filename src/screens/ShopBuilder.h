#pragma once
// Builds the shop into the game scene and hands back its opener.
#include "app/MenuScreens.h"

namespace Tamri {

MenuScreens::Opener BuildShop(platform::World& world, GameScreen& screen);

}  // namespace Tamri
