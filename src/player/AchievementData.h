#pragma once
// The player's achievements of the day, as far as the run counts them: the
// active achievements with their counts, in the order they were added, and
// the ones completed. Drawing the daily set, claiming and storage join it
// with the achievement work.
#include "data/DesignEnums.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

namespace Tamri {

class AchievementData {
public:
    // The comparison value and the number of events of an achievement; they
    // stand in for the achievement table's row until the table exists.
    struct Goal {
        std::int32_t Compare = 1;
        std::int32_t Amount = 1;
    };

    nlohmann::ordered_map<AchievementName, std::int32_t> Progress;
    std::vector<AchievementName> Completed;
    std::map<AchievementName, Goal> Goals;

    // Makes name active with a count of 0.
    void Activate(AchievementName name, Goal goal);

    // Counts one event of an active, unfinished achievement when test holds
    // for its comparison value; inactive names are ignored. An active name
    // without a goal is a design-data error.
    void Add(AchievementName name, const std::function<bool(std::int32_t compare)>& test, bool isSave);
    // The plain counted event: the comparison value must be 1.
    void Add(AchievementName name);
};

}  // namespace Tamri
