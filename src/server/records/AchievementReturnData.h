#pragma once
// Today's achievements in display order: the five daily ones, then the revealed special one.
#include <vector>
#include "server/records/AchievementItem.h"
#include "server/records/ReturnData.h"

namespace Tamri {

struct AchievementReturnData : public ReturnData {
    std::vector<AchievementItem> Achievement;

    template <class F>
    void Fields(F&& f) {
        ReturnData::Fields(f);
        f("Achievement", Achievement);
    }
};

}  // namespace Tamri
