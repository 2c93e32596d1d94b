#pragma once
// One shop item in the player's storage: its id and whether the player owns
// it. The profile holds one per shop row; the server sends them inside the
// profile.
#include <string>
#include <string_view>
#include <utility>

namespace Tamri {

class ItemData {
public:
    static constexpr std::string_view kTypeName = "ItemData";

    std::string ItemId;
    bool IsPurchased = false;

    ItemData() = default;
    ItemData(std::string itemId, bool isPurchased) : ItemId(std::move(itemId)), IsPurchased(isPurchased) {}

    template <class F>
    void Fields(F&& f) {
        f("ItemId", ItemId);
        f("IsPurchased", IsPurchased);
    }

    bool operator==(const ItemData&) const = default;
};

}  // namespace Tamri
