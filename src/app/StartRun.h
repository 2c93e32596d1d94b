#pragma once
// The "--start run" mode: the drawn restaurant, the run steering the view's
// waiter, a signed-in local Play Games account, and a shift under way; each
// finished shift goes into the report and the next starts after a pause
// (ShiftLoop).
#include "platform/core/World.h"

namespace Tamri {

struct GameScene;
struct RunScene;

// Throws DesignDataError when a design table or the layout is broken.
RunScene StartRun(platform::World& world, GameScene& view);

}  // namespace Tamri
