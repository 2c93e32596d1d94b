#pragma once
// A shop item by its id, to buy or to equip.
#include <string>
#include "server/records/RequestData.h"

namespace Tamri {

struct ItemRequestData : public RequestData {
    std::string ItemId;

    template <class F>
    void Fields(F&& f) {
        f("ItemId", ItemId);
    }
};

}  // namespace Tamri
