#pragma once
// One of the player's achievements of the day as the server lists it. Type, Compare, Amount and
// RewardAmount are carried for the reader; the game reads Name, Progress, the two flags and,
// for the special one, RewardType.
#include <cstdint>
#include "data/DesignEnums.h"

namespace Tamri {

struct AchievementItem {
    AchievementType Type = AchievementType::Normal;
    AchievementName Name = AchievementName::Customers;
    std::int32_t Progress = 0;
    bool IsCompleted = false;
    bool IsClaimed = false;
    std::int32_t Compare = 0;
    std::int32_t Amount = 0;
    ::RewardType RewardType = ::RewardType::TamriCoin;
    std::int32_t RewardAmount = 0;

    template <class F>
    void Fields(F&& f) {
        f("Type", Type);
        f("Name", Name);
        f("Progress", Progress);
        f("IsCompleted", IsCompleted);
        f("IsClaimed", IsClaimed);
        f("Compare", Compare);
        f("Amount", Amount);
        f("RewardType", RewardType);
        f("RewardAmount", RewardAmount);
    }
};

}  // namespace Tamri
