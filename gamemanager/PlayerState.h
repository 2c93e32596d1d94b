#pragma once
// Everything the server keeps about one player, stored as one document: the
// profile the game sees, today's achievements, and the dates that decide
// when the daily counts start again and how long a run can have taken.
#include "DesignTables.h"
#include "server/records/AchievementItem.h"
#include "server/records/UserReturnData.h"

#include <cstdint>
#include <optional>
#include <random>
#include <vector>

namespace gamemanager {

struct PlayerState {
    Tamri::UserReturnData profile;
    std::int64_t createdMs = 0;
    std::int64_t lastRunMs = 0;        // the last confirmed run; 0 before the first
    std::int32_t rewardBoxDay = -1;    // UTC day of RewardBoxCount
    std::int32_t achievementDay = -1;  // UTC day of daily and special
    std::vector<Tamri::AchievementItem> daily;
    std::optional<Tamri::AchievementItem> special;

    template <class F>
    void Fields(F&& f) {
        f("profile", profile);
        f("createdMs", createdMs);
        f("lastRunMs", lastRunMs);
        f("rewardBoxDay", rewardBoxDay);
        f("achievementDay", achievementDay);
        f("daily", daily);
        f("special", special);
    }

    // A new player's profile from the design tables: every shop item listed,
    // the free ones owned and worn, every upgrade kind at level 1 with the
    // free power-ups owned.
    static PlayerState Create(const DesignTables& tables, const std::string& userId, std::int64_t nowMs);

    // Starts the day's counts afresh when the UTC day has changed: the reward
    // boxes, and five daily achievements drawn from the table.
    void RollDay(const DesignTables& tables, std::int32_t today, std::mt19937_64& random);

    // The profile's upgrade entry of a kind, made at level 1 when missing.
    Tamri::UpgradeData& Upgrade(BlueprintType type);
    std::map<BlueprintType, std::int32_t> BlueprintStock() const;
    // The active achievement of that name, daily or special; null when none.
    Tamri::AchievementItem* FindActive(AchievementName name);
};

std::int32_t UtcDay(std::int64_t ms);

}  // namespace gamemanager
