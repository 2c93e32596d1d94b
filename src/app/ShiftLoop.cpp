#include "app/ShiftLoop.h"

#include "app/GameScreen.h"
#include "app/RunReport.h"
#include "run/Restaurant.h"

namespace Tamri {

// The hand-over comes inside the frame's routines, when the last life goes;
// the shift's counts stand until the next shift begins.
void ShiftLoop::LateUpdate() {
    const auto& results = run.Screen->GameOvers();
    if (reported == results.size()) return;
    for (; reported < results.size(); ++reported) {
        AddRunToReport(report,
                       RunReportEntry(results[reported], run.Restaurant->StageLevel, run.Restaurant->Statistics));
    }
    if (!GetWorld().Routines().IsRunning(nextShift)) nextShift = StartRoutine(NextShift());
}

platform::Routine ShiftLoop::NextShift() {
    co_await platform::WaitSeconds{kPauseSeconds};
    run.StartShift();
}

}  // namespace Tamri
