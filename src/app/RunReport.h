#pragma once
// One finished shift as the --report file lists it under "runs": the stage
// level reached, the result handed to the game-over flow (score, coins,
// blueprints by type name) and the shift's own counts (groups served and
// angry, crashes, power-ups fired).
#include "app/GameScreen.h"
#include "run/RunStatistics.h"

#include <nlohmann/json.hpp>

#include <cstdint>

namespace Tamri {

class Report;

nlohmann::ordered_json RunReportEntry(const GameScreen::GameOver& result, std::int32_t stageLevel,
                                      const RunStatistics& statistics);

// Adds the entry to the report's "runs".
void AddRunToReport(Report& report, const nlohmann::ordered_json& entry);

}  // namespace Tamri
