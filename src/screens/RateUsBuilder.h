#pragma once
// Builds the rate-us popup onto the popup canvas. It is no button's screen:
// the game screen asks it (under "RateUs") each time the camera is back at
// the main menu, and the question comes when it is due.
#include "app/MenuScreens.h"

namespace Tamri {

MenuScreens::Opener BuildRateUs(platform::World& world, GameScreen& screen);

}  // namespace Tamri
