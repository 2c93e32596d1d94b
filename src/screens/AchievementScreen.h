#pragma once
// Builds the achievement screen into the game scene, on a canvas of its own
// over the room seen from the door: the title and the reset countdown at the
// top, the close button at the top right, and the six boxes in two rows of
// three (the five daily achievements, the special one last). Every control is
// named for a script ("Achievement/Box1/ClaimButton",
// "Achievement/SpecialBox/Mystery/RevealButton", "Achievement/CloseButton")
// and linked for the remote. Registered under "AchievementButton".
#include "app/MenuScreens.h"

namespace Tamri {

inline constexpr const char* kAchievementPanel = "Achievement";

MenuScreens::Opener BuildAchievement(platform::World& world, GameScreen& screen);

}  // namespace Tamri
