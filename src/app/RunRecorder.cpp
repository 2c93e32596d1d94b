#include "app/RunRecorder.h"

#include "app/GameScreen.h"
#include "app/Report.h"
#include "app/RunReport.h"
#include "run/Restaurant.h"

namespace Tamri {

RunRecorder::RunRecorder(const RunScene& run, Report& report) : run(run), report(report) {
    // Listed even before the first shift ends; kept when the game scene is built again.
    if (!report.Data().contains("runs")) report.Data()["runs"] = nlohmann::ordered_json::array();
}

// The hand-over comes inside the frame's routines, when the last life goes;
// the shift's counts stand until the next shift begins.
void RunRecorder::LateUpdate() {
    const auto& results = run.Screen->GameOvers();
    for (; recorded < results.size(); ++recorded) {
        AddRunToReport(report,
                       RunReportEntry(results[recorded], run.Restaurant->StageLevel, run.Restaurant->Statistics));
    }
}

}  // namespace Tamri
