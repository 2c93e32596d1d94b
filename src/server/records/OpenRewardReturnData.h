#pragma once
// What an opened reward box paid, as a claim does, and how many boxes were opened today.
#include <cstdint>
#include "server/records/ClaimAchievementReturnData.h"

namespace Tamri {

struct OpenRewardReturnData : public ClaimAchievementReturnData {
    std::int32_t UserRewardBoxCount = 0;

    template <class F>
    void Fields(F&& f) {
        ClaimAchievementReturnData::Fields(f);
        f("UserRewardBoxCount", UserRewardBoxCount);
    }
};

}  // namespace Tamri
