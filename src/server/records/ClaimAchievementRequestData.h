#pragma once
// Claims a completed achievement's reward; the achievement travels by its name ("Customers").
#include <string>
#include "server/records/RequestData.h"

namespace Tamri {

struct ClaimAchievementRequestData : public RequestData {
    std::string AchievementName;

    template <class F>
    void Fields(F&& f) {
        f("AchievementName", AchievementName);
    }
};

}  // namespace Tamri
