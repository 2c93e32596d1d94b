#pragma once
// One upgrade kind of the profile: its level, the blueprints of that kind the player owns and,
// for a power-up, whether it is owned.
#include "data/DesignEnums.h"
#include <cstdint>

namespace Tamri {

struct UpgradeData {
    BlueprintType Type = BlueprintType::LuckyDay;
    std::int32_t Level = 1;
    std::int32_t BlueprintAmount = 0;
    bool AlreadyObtain = false;

    template <class F>
    void Fields(F&& f) {
        f("Type", Type);
        f("Level", Level);
        f("BlueprintAmount", BlueprintAmount);
        f("AlreadyObtain", AlreadyObtain);
    }
};

}  // namespace Tamri
