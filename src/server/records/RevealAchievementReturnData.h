#pragma once
// The achievements after the special one was revealed; the revealed one comes first.
#include <vector>
#include "server/records/AchievementItem.h"
#include "server/records/ReturnData.h"

namespace Tamri {

struct RevealAchievementReturnData : public ReturnData {
    std::vector<AchievementItem> Achievement;

    template <class F>
    void Fields(F&& f) {
        ReturnData::Fields(f);
        f("Achievement", Achievement);
    }
};

}  // namespace Tamri
