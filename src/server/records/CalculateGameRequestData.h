#pragma once
// A finished run as the game counted it, sent for the server to judge and pay.
#include <cstdint>
#include <map>
#include "data/DesignEnums.h"
#include "server/records/RequestData.h"

namespace Tamri {

struct CalculateGameRequestData : public RequestData {
    std::int32_t StageLevel = 0;
    std::int32_t Score = 0;
    std::map<BlueprintType, std::int32_t> BlueprintCount;      // blueprints collected in the run
    std::map<AchievementName, std::int32_t> AchievementCount;  // achievement steps made in the run

    template <class F>
    void Fields(F&& f) {
        f("StageLevel", StageLevel);
        f("Score", Score);
        f("BlueprintCount", BlueprintCount);
        f("AchievementCount", AchievementCount);
    }
};

}  // namespace Tamri
