#pragma once
// The upgrade kind whose next level (or unlock) the player buys.
#include "data/DesignEnums.h"
#include "server/records/RequestData.h"

namespace Tamri {

struct BuyUpgradeRequestData : public RequestData {
    BlueprintType Type = BlueprintType::LuckyDay;

    template <class F>
    void Fields(F&& f) {
        f("Type", Type);
    }
};

}  // namespace Tamri
