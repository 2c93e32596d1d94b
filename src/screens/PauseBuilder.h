#pragma once
// Builds the pause popup in the house style onto the popup canvas the first
// time a shift is paused (the HUD's pause button or the back key).
#include "app/MenuScreens.h"

namespace Tamri {

MenuScreens::Opener BuildPause(platform::World& world, GameScreen& screen);

}  // namespace Tamri
