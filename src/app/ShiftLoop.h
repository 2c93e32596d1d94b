#pragma once
// The "--start run" mode's own end of a shift, where the game would open its
// game-over popup: each finished run the game screen is handed goes into the
// report, with the stage level it reached and the shift's counts, and after a
// pause long enough to see the result the next shift starts.
#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "app/RunScene.h"

#include <cstddef>

namespace Tamri {

class Report;

class ShiftLoop : public platform::Component {
public:
    static constexpr float kPauseSeconds = 4.0f;

    ShiftLoop(const RunScene& run, Report& report) : run(run), report(report) {}

    size_t ShiftsReported() const { return reported; }

protected:
    void LateUpdate() override;

private:
    platform::Routine NextShift();

    RunScene run;
    Report& report;
    size_t reported = 0;
    platform::RoutineHandle nextShift;
};

}  // namespace Tamri
