#pragma once
// A coin transaction's outcome: the coins it added (a doubling) and the new balance.
#include <cstdint>
#include "server/records/ReturnData.h"

namespace Tamri {

struct UserTamriCoinReturnData : public ReturnData {
    std::int32_t AddedCoin = 0;
    std::int32_t UserTamriCoin = 0;

    template <class F>
    void Fields(F&& f) {
        ReturnData::Fields(f);
        f("AddedCoin", AddedCoin);
        f("UserTamriCoin", UserTamriCoin);
    }
};

}  // namespace Tamri
