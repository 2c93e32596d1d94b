#pragma once
// The player's state of one upgrade kind: its level (levelled kinds), the
// blueprints of that kind the player holds, and whether an unlock kind (a
// power-up) is owned. The server sends these inside the profile and after a
// purchase.
#include "data/DesignEnums.h"

#include <cstdint>
#include <string_view>

namespace Tamri {

class UpgradeData {
public:
    static constexpr std::string_view kTypeName = "UpgradeData";

    BlueprintType Type = BlueprintType::LuckyDay;
    std::int32_t Level = 1;
    std::int32_t BlueprintAmount = 0;
    bool AlreadyObtain = false;

    UpgradeData() = default;
    // A new entry of that kind: level 1, no blueprints, not owned.
    explicit UpgradeData(BlueprintType type) : Type(type) {}

    template <class F>
    void Fields(F&& f) {
        f("Type", Type);
        f("Level", Level);
        f("BlueprintAmount", BlueprintAmount);
        f("AlreadyObtain", AlreadyObtain);
    }

    bool operator==(const UpgradeData&) const = default;
};

}  // namespace Tamri
