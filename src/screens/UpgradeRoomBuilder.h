#pragma once
// Builds the upgrade room into the game scene and hands back its opener.
#include "app/MenuScreens.h"

namespace Tamri {

MenuScreens::Opener BuildUpgradeRoom(platform::World& world, GameScreen& screen);

}  // namespace Tamri
