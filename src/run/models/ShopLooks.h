#pragma once
// The looks of the shop's items, built in code like the rest of the house's
// low-poly models and registered as templates under "{itemid}_Mesh", with the
// carried dishes under "{Food}_{Side}". A costume look is one deforming surface
// in the waiter's own frame (hat and dress on the upper body, a skate in a
// foot's frame); a stand look shows the dish the stand cooks; a table look
// holds a small table, a big table and a chair; a floor or wall look is a
// painted material that the room's own surface takes (its shape stays the
// room's, which the layout sets).
#include "platform/render/Mesh.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Tamri {

class ShopLooks {
public:
    // The names of a table look's parts, below its root.
    static constexpr const char* kSmallTable = "SmallTable";
    static constexpr const char* kBigTable = "BigTable";
    static constexpr const char* kChair = "Chair";

    // Every item id that has a look, in shop order.
    static const std::vector<std::string>& ItemIds();
    // The costume surface of a hat, dress or shoes item; null for another id.
    static std::shared_ptr<platform::Mesh> CostumeMesh(std::string_view itemid);
    // Registers the looks and the carried dishes; an address already taken is kept.
    static void Register();
};

}  // namespace Tamri
