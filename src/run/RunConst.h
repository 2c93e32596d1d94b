#pragma once
// Fixed values the run needs from the game's constant table. Each moves to
// Const when that table lands; the values are the table's.
#include "data/DesignEnums.h"
#include "data/Enum.h"
#include "platform/core/Settings.h"

#include <algorithm>
#include <array>
#include <string>

namespace Tamri::RunConst {

// moves to Const: ANIMATION_CUSTOMER_SITTING, seconds from being seated to ordering.
inline constexpr float ANIMATION_CUSTOMER_SITTING = 1.0f;
// moves to Const: ANIMATION_CUSTOMER_STANDING, seconds a group takes to leave.
inline constexpr float ANIMATION_CUSTOMER_STANDING = 3.0f;
// moves to Const: ANIMATION_PLAYER_SERVE, seconds from the hand-over to the dish on the table.
inline constexpr float ANIMATION_PLAYER_SERVE = 1.0f;

// moves to Const: NationalFood, the dishes of the left stand.
inline constexpr std::array<Enum::Food, 3> NationalFood{Enum::Food::NasiGoreng, Enum::Food::SatePadang,
                                                        Enum::Food::SotoAyam};

inline bool IsNationalFood(Enum::Food food) {
    return std::find(NationalFood.begin(), NationalFood.end(), food) != NationalFood.end();
}

// moves to Const: the Google Play Games ids are settings under these names.
inline std::string PlayGamesId(const char* name) { return platform::Settings::Default().GetOr(name, ""); }

// moves to Const: GetGoogleAchievementFromGroupType.
inline std::string GetGoogleAchievementFromGroupType(GroupType type) {
    switch (type) {
        case GroupType::Couple:
            return PlayGamesId("ACHIEVEMENT_COUPLE_EXPERT");
        case GroupType::SmallFamily:
        case GroupType::Family:
            return PlayGamesId("ACHIEVEMENT_FAMILY_EXPERT");
        default:
            return PlayGamesId("ACHIEVEMENT_SINGLE_EXPERT");
    }
}

}  // namespace Tamri::RunConst
