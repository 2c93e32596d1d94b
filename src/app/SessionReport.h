#pragma once
// What a session adds to the report at exit: "screens", every screen, panel
// and popup shown with its game and wall time, "tutorial_steps", every step
// of the guide as it was shown with its game time, and "profile", the player's
// coins, high score, items and upgrades as they stand at the end.
#include "platform/core/World.h"

namespace Tamri {

class Report;

// Call while the world still holds the records.
void AddSessionToReport(Report& report, const platform::World& world);

}  // namespace Tamri
