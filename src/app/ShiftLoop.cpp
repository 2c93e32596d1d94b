/*
 * Compares the count of game-over results with the last one seen; a change starts one delayed
 * routine, unless one is already running.
 */
#include "app/ShiftLoop.h"

#include "app/GameScreen.h"

namespace Tamri {

void ShiftLoop::LateUpdate() {
    const size_t results = run.Screen->GameOvers().size();
    if (ended == results) return;
    ended = results;
    if (!GetWorld().Routines().IsRunning(nextShift)) nextShift = StartRoutine(NextShift());
}

platform::Routine ShiftLoop::NextShift() {
    co_await platform::WaitSeconds{kPauseSeconds};
    run.StartShift();
}

}  // namespace Tamri
