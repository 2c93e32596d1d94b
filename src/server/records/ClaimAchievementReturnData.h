#pragma once
// What a claimed achievement paid, with the new balance and blueprint stock.
#include <cstdint>
#include <map>
#include "data/DesignEnums.h"
#include "server/records/ReturnData.h"

namespace Tamri {

struct ClaimAchievementReturnData : public ReturnData {
    ::RewardType RewardType = ::RewardType::TamriCoin;
    std::int32_t RewardAmount = 0;
    std::int32_t UserTamriCoin = 0;
    std::map<BlueprintType, std::int32_t> UserBlueprintCount;

    template <class F>
    void Fields(F&& f) {
        ReturnData::Fields(f);
        f("RewardType", RewardType);
        f("RewardAmount", RewardAmount);
        f("UserTamriCoin", UserTamriCoin);
        f("UserBlueprintCount", UserBlueprintCount);
    }
};

}  // namespace Tamri
