#pragma once
// The player's records for tests: the shipped shop, upgrade and achievement
// tables, a new player past the tutorial, and goals and upgrade effects set
// through the tables, as the designers would set them.
#include "data/DesignEnums.h"
#include "player/DataSelf.h"

#include <cstdint>
#include <string>

namespace testsupport {

// The shipped StaticShop, StaticUpgrade and StaticAchievement, unless loaded.
void LoadPlayerTables();

// A new player's profile from the shipped tables, past the tutorial, and an
// achievement record with nothing active.
Tamri::UserData& NewPlayer(const std::string& userId = "test-player");

// Makes name active with a count of 0, its table row comparing with compare
// and completing after amount events.
void ActivateAchievement(AchievementName name, std::int32_t compare, std::int32_t amount);

// The effect of the profile's current level of a levelled kind: lives for
// Life, the score factor for Food.
void SetUpgradeEffect(BlueprintType type, float multiplier);

}  // namespace testsupport
