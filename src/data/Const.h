#pragma once
// Fixed tables and values of the game that are not about the server. The
// Google Play Games ids belong to the game's account, so they are settings
// supplied with the build, not constants.
#include "data/DesignEnums.h"
#include "data/Enum.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>

namespace Tamri {

struct Const {
    // Which dish an equipped food stand serves; the stand item ids are fixed.
    static constexpr std::array<std::pair<Enum::Food, std::string_view>, 6> FoodItemDictionary{{
        {Enum::Food::NasiGoreng, "SN01"},
        {Enum::Food::SotoAyam, "SN02"},
        {Enum::Food::SatePadang, "SN03"},
        {Enum::Food::Hamburger, "SI01"},
        {Enum::Food::FriedChicken, "SI02"},
        {Enum::Food::Pizza, "SI03"},
    }};
    static constexpr std::array<Enum::Food, 3> NationalFood{Enum::Food::NasiGoreng, Enum::Food::SatePadang,
                                                           Enum::Food::SotoAyam};
    static constexpr std::array<Enum::Food, 3> InternationalFood{Enum::Food::Hamburger, Enum::Food::FriedChicken,
                                                                Enum::Food::Pizza};
    // Power-ups bought once and equipped, in the order the upgrade room lists them.
    static constexpr std::array<BlueprintType, 3> UnlockTypes{BlueprintType::Freeze, BlueprintType::LuckyDay,
                                                             BlueprintType::PatientCustomer};
    // Upgrades bought level by level.
    static constexpr std::array<BlueprintType, 2> UpgradeTypes{BlueprintType::Life, BlueprintType::Food};

    static constexpr int CROSSPROMOTION_VARIATION = 3;
    static constexpr int CROSSPROMOTION_ADS_COUNT = 2;

    // Seconds the animations take; the run waits for them before it goes on.
    static constexpr float ANIMATION_PLAYER_FALL_SECONDS = 1.5f;
    static constexpr float ANIMATION_PLAYER_STANDARD_SECONDS = 1.0f;
    static constexpr float ANIMATION_PLAYER_SERVE = 1.0f;
    static constexpr float ANIMATION_STAND_COOKING = 1.0f;
    static constexpr float ANIMATION_STAND_PLATE = 0.9f;
    static constexpr float ANIMATION_CUSTOMER_SITTING = 1.0f;
    static constexpr float ANIMATION_CUSTOMER_STANDING = 3.0f;
    static constexpr float ANIMATION_FREZE_SHAKING = 1.5f;

    static constexpr float MINIMUM_VALUE = 0.01f;
    static constexpr float FLICKER_PLAYER_SECONDS = 2.0f;

    // Google Play Games ids, read from the settings (lower-case names: "achievement_x8_combo" and so on).
    // Without a setting the id is the constant's own name, which the desktop service keeps as it is.
    // Each is read once and kept until the settings change (Settings::Revision).
    static const std::string& ACHIEVEMENT_X8_COMBO();
    static const std::string& ACHIEVEMENT_FAMILY_EXPERT();
    static const std::string& ACHIEVEMENT_COUPLE_EXPERT();
    static const std::string& ACHIEVEMENT_SINGLE_EXPERT();
    static const std::string& ACHIEVEMENT_POWERUP();
    static const std::string& ACHIEVEMENT_MAX_LIFE();
    static const std::string& ACHIEVEMENT_MAX_FOOD();
    static const std::string& ACHIEVEMENT_MAX_POWERUP();
    static const std::string& LEADERBOARD_HIGHSCORE();

    // The "expert" achievement a served group counts towards.
    static const std::string& GetGoogleAchievementFromGroupType(GroupType type);
};

}  // namespace Tamri
