#pragma once
// The equipped items of every slot after an item was equipped.
#include <map>
#include <string>
#include "data/DesignEnums.h"
#include "server/records/ReturnData.h"

namespace Tamri {

struct UserInventoryReturnData : public ReturnData {
    std::map<ItemType, std::string> UserInventory;

    template <class F>
    void Fields(F&& f) {
        ReturnData::Fields(f);
        f("UserInventory", UserInventory);
    }
};

}  // namespace Tamri
