#include "RunJudge.h"

#include <algorithm>
#include <cmath>

namespace gamemanager {
namespace {

// Stage levels past this are not believed whatever the time: it keeps the
// sums below small.
constexpr std::int32_t kHighestStageLevel = 10'000;
// Groups arrive one spawn interval apart; a player is given half of that, so
// that no honest run is ever refused.
constexpr double kArrivalAllowance = 0.5;
// Room for the power-ups' effects on score beyond the tables' multipliers.
constexpr double kScoreAllowance = 2.0;

}  // namespace

const StageRow& RunJudge::Stage(std::int32_t level) const {
    // Levels past the table play on with its last row.
    for (const auto& row : tables_.stages) {
        if (row.stage == level) return row;
    }
    return tables_.stages.back();
}

double RunJudge::LeastSecondsToReach(std::int32_t stageLevel) const {
    double seconds = 0;
    for (std::int32_t level = 1; level < stageLevel; ++level) {
        const auto& row = Stage(level);
        seconds += kArrivalAllowance * row.groups * row.groupSpawnSeconds;
    }
    return seconds;
}

std::int64_t RunJudge::GroupsUpTo(std::int32_t stageLevel) const {
    std::int64_t groups = 0;
    for (std::int32_t level = 1; level <= stageLevel; ++level) groups += Stage(level).groups;
    return groups;
}

std::int64_t RunJudge::BestScoreFor(std::int32_t stageLevel) const {
    const double perGroup = tables_.bestGroupScore * tables_.bestScoreMultiplier * tables_.bestComboMultiplier *
                            tables_.BestFoodMultiplier() * kScoreAllowance;
    return static_cast<std::int64_t>(std::ceil(perGroup * static_cast<double>(GroupsUpTo(stageLevel))));
}

bool RunJudge::IsPossible(const Tamri::CalculateGameRequestData& run, double secondsAvailable) const {
    if (run.StageLevel < 1 || run.StageLevel > kHighestStageLevel || run.Score < 0) return false;
    if (LeastSecondsToReach(run.StageLevel) > secondsAvailable) return false;
    if (run.Score > BestScoreFor(run.StageLevel)) return false;
    std::int64_t blueprints = 0;
    for (const auto& [type, count] : run.BlueprintCount) {
        if (count < 0) return false;
        blueprints += count;
    }
    for (const auto& [name, count] : run.AchievementCount) {
        if (count < 0) return false;
    }
    // At most one blueprint drops per seated group.
    return blueprints <= GroupsUpTo(run.StageLevel);
}

}  // namespace gamemanager
