#pragma once
// A confirmed run as the server counted it, with the player's new balance, best score and
// blueprint stock. TransactionId names the run for doubling its coins.
#include <cstdint>
#include <map>
#include "data/DesignEnums.h"
#include "server/records/ReturnData.h"

namespace Tamri {

struct CalculateGameReturnData : public ReturnData {
    std::int32_t TransactionId = 0;
    std::int32_t TamriCoin = 0;  // coins earned by the run
    std::int32_t Score = 0;
    std::map<BlueprintType, std::int32_t> BlueprintCount;  // blueprints granted for the run
    std::int32_t UserTamriCoin = 0;
    std::int64_t UserHighScore = 0;
    std::map<BlueprintType, std::int32_t> UserBlueprintCount;

    template <class F>
    void Fields(F&& f) {
        ReturnData::Fields(f);
        f("TransactionId", TransactionId);
        f("TamriCoin", TamriCoin);
        f("Score", Score);
        f("BlueprintCount", BlueprintCount);
        f("UserTamriCoin", UserTamriCoin);
        f("UserHighScore", UserHighScore);
        f("UserBlueprintCount", UserBlueprintCount);
    }
};

}  // namespace Tamri
