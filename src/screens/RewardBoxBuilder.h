#pragma once
// Builds the reward box's popup into the game scene, takes over the main
// menu's "RewardButton" as the box waiting there, and hands back its opener.
#include "app/MenuScreens.h"

namespace Tamri {

MenuScreens::Opener BuildRewardBox(platform::World& world, GameScreen& screen);

}  // namespace Tamri
