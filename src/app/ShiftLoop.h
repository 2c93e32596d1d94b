#pragma once
// The "--start run" mode's own end of a shift, where the game would open its
// game-over popup: after a pause long enough to see the result the next
// shift starts. The report's record of each shift is the RunRecorder's.
#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "app/RunScene.h"

#include <cstddef>

namespace Tamri {

class ShiftLoop : public platform::Component {
public:
    static constexpr float kPauseSeconds = 4.0f;

    explicit ShiftLoop(const RunScene& run) : run(run) {}

protected:
    void LateUpdate() override;

private:
    platform::Routine NextShift();

    RunScene run;
    size_t ended = 0;
    platform::RoutineHandle nextShift;
};

}  // namespace Tamri
