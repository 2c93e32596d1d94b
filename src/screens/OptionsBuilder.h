#pragma once
// Builds the options popup in the house style onto the popup canvas the
// first time the main menu's options button opens it.
#include "app/MenuScreens.h"

namespace Tamri {

MenuScreens::Opener BuildOptions(platform::World& world, GameScreen& screen);

}  // namespace Tamri
