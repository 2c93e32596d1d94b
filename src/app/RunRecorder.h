#pragma once
// The report's record of the shifts: each finished run the game screen is
// handed goes into the report's "runs", with the stage level it reached and
// the shift's counts, read at the hand-over, before the next shift resets
// them. Both ways of playing carry one: a shift started at once and one
// started from the main menu.
#include "app/RunScene.h"
#include "platform/core/Component.h"

#include <cstddef>

namespace Tamri {

class Report;

class RunRecorder : public platform::Component {
public:
    RunRecorder(const RunScene& run, Report& report);

    size_t RunsRecorded() const { return recorded; }

protected:
    void LateUpdate() override;

private:
    RunScene run;
    Report& report;
    size_t recorded = 0;
};

}  // namespace Tamri
