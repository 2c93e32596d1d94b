/*
 * Picks a random daily set of achievements and counts events towards each one's target. Progress
 * decides what is active: an event for a name not in it is dropped, and a name enters Completed
 * when its count reaches the row's amount. Reset fills the set; ResetFull wraps it with clearing,
 * dating and saving.
 */
#include "player/AchievementData.h"

#include "data/DataStatic.h"
#include "data/DesignDataError.h"
#include "data/Extension.h"
#include "player/DataSelf.h"

#include <algorithm>

namespace Tamri {
namespace {

constexpr std::size_t kDailyAchievements = 5;

const StaticAchievementData& Row(AchievementName name) {
    for (const auto& row : DataStatic::Instance()->StaticAchievement.dataArray) {
        if (row.achievementname == name) return row;
    }
    throw DesignDataError("StaticAchievement: no row for the active achievement " + EnumNameOrNumber(name));
}

// Without a profile nothing counts as owned, so both power-up achievements drop out of the draw.
bool Owns(BlueprintType powerUp) {
    const auto& user = DataSelf::Instance()->User;
    if (!user) return false;
    auto entry = user->Upgrade.find(powerUp);
    return entry != user->Upgrade.end() && entry->second.AlreadyObtain;
}

void SaveRecord() { DataSelf::Instance()->Save<AchievementData>(true); }

}  // namespace

void AchievementData::Initialize() {
    Progress.clear();
    Completed.clear();
    Claimed.clear();
}

// Adds to Progress without clearing it, so it must start from an empty record: a new one, or one
// just put through Initialize.
void AchievementData::Reset() {
    std::vector<AchievementName> candidates;
    for (const auto& row : DataStatic::Instance()->StaticAchievement.dataArray) {
        if (row.achievementtype == AchievementType::Normal) candidates.push_back(row.achievementname);
    }
    // A power-up the player cannot fire cannot be used for an achievement.
    for (BlueprintType powerUp : {BlueprintType::LuckyDay, BlueprintType::PatientCustomer}) {
        if (Owns(powerUp)) continue;
        const AchievementName name =
            powerUp == BlueprintType::LuckyDay ? AchievementName::LuckyDay : AchievementName::PatientCustomer;
        std::erase(candidates, name);
    }
    Extension::Shuffle(candidates);
    for (std::size_t i = 0; i < std::min(candidates.size(), kDailyAchievements); ++i) Progress[candidates[i]] = 0;
    // Matches no day of the year, so IsOfToday stays false until the set is dated.
    CurrentDay = -1;
    SpecialReward.reset();
}

void AchievementData::ResetFull() {
    Initialize();
    Reset();
    CurrentDay = DataSelf::Instance()->Today();
    SaveRecord();
}

bool AchievementData::IsOfToday() const { return CurrentDay == DataSelf::Instance()->Today(); }

void AchievementData::Add(AchievementName name, const std::function<bool(std::int32_t)>& test, bool isSave) {
    auto progress = Progress.find(name);
    if (progress == Progress.end()) return;
    const StaticAchievementData& row = Row(name);
    if (progress->second >= row.amount || !test(row.compare)) return;
    // With an amount of 3, the third counted event brings the count to 3 and appends the name; a
    // fourth returns at the check above, so the name is not appended again.
    if (++progress->second >= row.amount) Completed.push_back(name);
    if (isSave) SaveRecord();
}

void AchievementData::Add(AchievementName name) {
    Add(
        name, [](std::int32_t compare) { return compare == 1; }, true);
}

void AchievementData::SetSpecialAchievement(AchievementName name, BlueprintType type) {
    // A new key goes to the end of the ordered map, after the daily ones.
    Progress[name] = 0;
    SpecialReward = type;
    SaveRecord();
}

}  // namespace Tamri
