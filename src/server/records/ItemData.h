#pragma once
// An item of the player's storage and whether it was bought.
#include <string>

namespace Tamri {

struct ItemData {
    std::string ItemId;
    bool IsPurchased = false;

    template <class F>
    void Fields(F&& f) {
        f("ItemId", ItemId);
        f("IsPurchased", IsPurchased);
    }
};

}  // namespace Tamri
