#pragma once
// The player's achievements of the day: the active ones with their counts (the
// five daily ones first, then the special one once revealed), those completed
// and those claimed, the day of the year the set belongs to, and the blueprint
// kind the revealed special achievement pays. Run events count progress with
// Add; every counted event is saved at once. Stored under "Achievement".
#include "data/DesignEnums.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace Tamri {

class AchievementData {
public:
    static constexpr std::string_view kTypeName = "AchievementData";

    nlohmann::ordered_map<AchievementName, std::int32_t> Progress;
    std::vector<AchievementName> Completed;
    std::vector<AchievementName> Claimed;
    std::int32_t CurrentDay = 0;  // 1 to 366 on the game clock's UTC date; -1 for a set not yet dated
    std::optional<BlueprintType> SpecialReward;

    AchievementData() { Initialize(); }

    void Initialize();
    // Draws the daily set: up to five Normal rows of the table, in random
    // order, without the LuckyDay and PatientCustomer achievements while the
    // profile does not own those power-ups. Leaves the set undated.
    void Reset();
    // A new day's set, dated today, saved.
    void ResetFull();
    // The set belongs to today's day of the year on the game clock (the year
    // is not compared: a set from the same day a year ago counts as today's).
    bool IsOfToday() const;
    // Counts one event of an active, unfinished achievement when test holds
    // for its row's compare value; inactive names are ignored. An active name
    // without a row in the table is a design-data error.
    void Add(AchievementName name, const std::function<bool(std::int32_t compare)>& test, bool isSave);
    // The plain counted event: the row's compare value must be 1.
    void Add(AchievementName name);
    // The revealed special achievement joins the active ones; saved.
    void SetSpecialAchievement(AchievementName name, BlueprintType type);

    template <class F>
    void Fields(F&& f) {
        f("Progress", Progress);
        f("Completed", Completed);
        f("Claimed", Claimed);
        f("CurrentDay", CurrentDay);
        f("SpecialReward", SpecialReward);
    }
};

}  // namespace Tamri
