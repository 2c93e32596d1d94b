#pragma once
// The balance and every upgrade after an upgrade was bought.
#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include "data/DesignEnums.h"
#include "server/records/ReturnData.h"
#include "server/records/UpgradeData.h"

namespace Tamri {

struct UserUpgradeReturnData : public ReturnData {
    std::int32_t UserTamriCoin = 0;
    nlohmann::ordered_map<BlueprintType, UpgradeData> UserUpgrade;

    template <class F>
    void Fields(F&& f) {
        ReturnData::Fields(f);
        f("UserTamriCoin", UserTamriCoin);
        f("UserUpgrade", UserUpgrade);
    }
};

}  // namespace Tamri
