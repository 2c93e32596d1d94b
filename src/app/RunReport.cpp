/*
 * Turns one finished shift into a JSON object whose keys keep the order written here, and appends
 * such objects to the report's "runs".
 */
#include "app/RunReport.h"

#include "app/Report.h"
#include "data/EnumNames.h"

namespace Tamri {

nlohmann::ordered_json RunReportEntry(const GameScreen::GameOver& result, std::int32_t stageLevel,
                                      const RunStatistics& statistics) {
    nlohmann::ordered_json blueprints = nlohmann::ordered_json::object();
    // A shift without blueprints still gets an empty object, so the key is present in every entry.
    for (const auto& [type, count] : result.Blueprints) blueprints[EnumName(type)] = count;
    return {{"stage_level", stageLevel},
            {"score", result.Score},
            {"coins", result.Coin},
            {"blueprints", blueprints},
            {"groups_served", statistics.GroupsServed},
            {"groups_angry", statistics.GroupsAngry},
            {"crashes", statistics.Crashes},
            {"power_ups", statistics.PowerUps}};
}

void AddRunToReport(Report& report, const nlohmann::ordered_json& entry) {
    nlohmann::ordered_json& runs = report.Data()["runs"];
    // Indexing a missing key creates a null, which becomes an array here; any other non-array
    // value is replaced too.
    if (!runs.is_array()) runs = nlohmann::ordered_json::array();
    runs.push_back(entry);
}

}  // namespace Tamri
