#pragma once
// Whether a run's result could have been played: its stage level must have
// been reachable in the time since the player's previous confirmed run (or
// since the profile was made), and its score and blueprints must fit the
// groups that stage levels up to it can seat. The rule is written down in
// docs/server.md.
#include "DesignTables.h"
#include "server/records/CalculateGameRequestData.h"

#include <cstdint>

namespace gamemanager {

class RunJudge {
public:
    explicit RunJudge(const DesignTables& tables) : tables_(tables) {}

    bool IsPossible(const Tamri::CalculateGameRequestData& run, double secondsAvailable) const;
    // Seconds a run needs at the least to reach a stage level.
    double LeastSecondsToReach(std::int32_t stageLevel) const;
    // Customer groups queued on the stage levels 1 … stageLevel.
    std::int64_t GroupsUpTo(std::int32_t stageLevel) const;
    std::int64_t BestScoreFor(std::int32_t stageLevel) const;

private:
    const StageRow& Stage(std::int32_t level) const;

    const DesignTables& tables_;
};

}  // namespace gamemanager
