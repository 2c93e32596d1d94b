#pragma once
// A shop item by its id, to buy or to equip.
#include "server/records/RequestData.h"
#include <string>

namespace Tamri {

struct ItemRequestData : public RequestData {
    std::string ItemId;

    template <class F>
    void Fields(F&& f) {
        f("ItemId", ItemId);
    }
};

}  // namespace Tamri
