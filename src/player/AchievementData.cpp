#include "player/AchievementData.h"

#include "data/EnumNames.h"

#include <stdexcept>

namespace Tamri {

void AchievementData::Activate(AchievementName name, Goal goal) {
    Progress[name] = 0;
    Goals[name] = goal;
}

void AchievementData::Add(AchievementName name, const std::function<bool(std::int32_t)>& test,
                          [[maybe_unused]] bool isSave) {
    auto progress = Progress.find(name);
    if (progress == Progress.end()) return;
    auto goal = Goals.find(name);
    if (goal == Goals.end()) {
        throw std::out_of_range("StaticAchievement: no row for the active achievement " + EnumName(name));
    }
    if (progress->second >= goal->second.Amount || !test(goal->second.Compare)) return;
    if (++progress->second >= goal->second.Amount) Completed.push_back(name);
    // Saving arrives with the local storage of the records.
}

void AchievementData::Add(AchievementName name) {
    Add(
        name, [](std::int32_t compare) { return compare == 1; }, true);
}

}  // namespace Tamri
