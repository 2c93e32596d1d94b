// The upgrade room's boxes for every state a kind can be in: what the buy
// group says and allows, the marks, and what the remote's confirm key does.
#include "data/DataStatic.h"
#include "player/UserData.h"
#include "screens/UpgradeBoxState.h"
#include "support/Harness.h"
#include "support/PlayerRecords.h"

#include <gtest/gtest.h>

namespace {

using Tamri::UpgradeBoxState;
using Confirm = UpgradeBoxState::Confirm;

// Sets up a player for each state of an upgrade box and compares what UpgradeBoxState::Of derives
// from it. A case gives the kind, its level, the blueprints and coins held and the power-up
// carried, followed by the expected outcome. The function takes only the user and the kind, so no
// screen is built, but the tables must be loaded for the level rows and prices.
struct Case {
    const char* name;
    BlueprintType type;
    std::int32_t level, blueprints, coins;
    bool obtained;
    BlueprintType equipped;
    // expected
    std::int32_t rowLevel;
    bool canBuy, clickable, overlay, equip, equippedText;
    Confirm confirm;
    std::int32_t lives, stars;
};

TEST(UpgradeBoxState, EveryStateOfABox) {
    testsupport::Harness game;
    testsupport::LoadPlayerTables();
    // Food and Life show the row of the next level, so level 1 gives row 2, until the top, where
    // level 5 stays on row 5. A power-up not yet unlocked shows row 1 itself, since unlocking is
    // what is being bought. The overlay appears where the buy group is shown but cannot be
    // pressed.
    const std::vector<Case> cases{
        {"food at level 1 offers level 2", BlueprintType::Food, 1, 3, 1200, false, BlueprintType::Freeze, 2, true,
         true, false, false, false, Confirm::Buy, 0, 1},
        {"food at its top hides the buy group", BlueprintType::Food, 5, 99, 99999, false, BlueprintType::Freeze, 5,
         false, false, false, false, false, Confirm::Buy, 0, 5},
        {"blueprints but too few coins", BlueprintType::Life, 1, 3, 999, false, BlueprintType::Freeze, 2, true,
         false, true, false, false, Confirm::Buy, 3, 0},
        {"coins but too few blueprints", BlueprintType::Life, 2, 4, 9000, false, BlueprintType::Freeze, 3, true,
         false, true, false, false, Confirm::Buy, 4, 0},
        {"a power-up not yet unlocked", BlueprintType::LuckyDay, 1, 4, 1500, false, BlueprintType::Freeze, 1, true,
         true, false, false, false, Confirm::Buy, 0, 0},
        {"an unlocked power-up not carried", BlueprintType::LuckyDay, 1, 0, 0, true, BlueprintType::Freeze, 1, false,
         false, false, true, false, Confirm::Equip, 0, 0},
        {"the carried power-up", BlueprintType::Freeze, 1, 0, 0, true, BlueprintType::Freeze, 1, false, false, false,
         false, true, Confirm::Nothing, 0, 0},
    };
    for (const Case& c : cases) {
        Tamri::UserData& user = testsupport::NewPlayer();
        // The at call throws for a missing kind, so a new player's records must already hold an
        // entry for each kind tested.
        user.Upgrade.at(c.type).Level = c.level;
        user.Upgrade.at(c.type).BlueprintAmount = c.blueprints;
        user.Upgrade.at(c.type).AlreadyObtain = c.obtained;
        user.TamriCoin = c.coins;
        user.PowerUp = c.equipped;
        const UpgradeBoxState s = UpgradeBoxState::Of(user, c.type);
        EXPECT_EQ(s.Row.level, c.rowLevel) << c.name;
        EXPECT_EQ(s.CanBuy, c.canBuy) << c.name;
        EXPECT_EQ(s.BuyClickable, c.clickable) << c.name;
        EXPECT_EQ(s.ShowOverlay, c.overlay) << c.name;
        EXPECT_EQ(s.ShowEquip, c.equip) << c.name;
        EXPECT_EQ(s.ShowEquipped, c.equippedText) << c.name;
        EXPECT_EQ(s.ConfirmAction, c.confirm) << c.name;
        // Life lights two more than its level here, 3 at level 1 and 4 at level 2; Food lights one
        // star per level.
        EXPECT_EQ(s.LitLives, c.lives) << c.name;
        EXPECT_EQ(s.LitStars, c.stars) << c.name;
        if (c.canBuy) {
            // The text reads as held over needed, so with 3 blueprints it starts with "3/". It is
            // checked only where the buy group is shown.
            EXPECT_EQ(s.BlueprintText, std::to_string(c.blueprints) + "/" + std::to_string(s.Row.amount)) << c.name;
        }
    }
}

}  // namespace
