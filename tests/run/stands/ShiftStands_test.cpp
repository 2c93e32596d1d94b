// The stands in a shift as the game starts one: the drawn looks of the
// restaurant taken up, the places kept from one shift to the next, and the
// cooking pace set at every level.
#include "app/GameScene.h"
#include "app/GameScreen.h"
#include "platform/anim/Animator.h"
#include "player/DataSelf.h"
#include "run/FoodStandController.h"
#include "run/FoodStandModel.h"
#include "run/Restaurant.h"
#include "app/RunScene.h"
#include "support/Harness.h"
#include "support/PlayerRecords.h"

#include <gtest/gtest.h>

namespace standtest {
namespace {

using Food = Tamri::Enum::Food;
using Side = Tamri::Enum::FoodDirection;

// Builds the drawn scene first and then the run on top of it, as the run takes over the waiter,
// the bin and the stand looks already drawn. The inventory is filled before either, since the
// equipped stands decide which looks are shown.
struct ShiftStands : ::testing::Test {
    ShiftStands() {
        testsupport::NewPlayer().Inventory = {{ItemType::StandNational, "SN03"},
                                                       {ItemType::StandInternational, "SI02"}};
        view = Tamri::GameScene::Build(game.World(), Tamri::Staging::Run);
        scene = Tamri::RunScene::Build(game.World(), view.Waiter, view.Bin, view.StandModels);
        game.StepFrames(1);
    }

    Tamri::FoodStandController& Stand(Side side) const { return *scene.Restaurant->FoodStands[static_cast<size_t>(side)]; }

    // Declared first so that it is destroyed last: both scenes are built in its world.
    testsupport::Harness game{1.0f / 60.0f};
    Tamri::GameScene view;
    Tamri::RunScene scene;
};

TEST_F(ShiftStands, TheStandsTakeUpTheDrawnLooksAndShowTheEquippedDish) {
    for (Side side : {Side::Left, Side::Right}) {
        const auto& drawn = view.StandModels[static_cast<size_t>(side)];
        ASSERT_EQ(Stand(side).Models().size(), drawn.size());
        for (const auto& [food, figure] : drawn) {
            // Compares addresses, as an equal-looking copy would leave the drawn figure behind
            // unused.
            EXPECT_EQ(&Stand(side).Models().at(food)->GetGameObject(), figure) << Tamri::EnumName(food);
        }
        EXPECT_EQ(Stand(side).GetGameObject().ChildCount(), drawn.size()) << "no second set of looks";
    }
    EXPECT_EQ(Stand(Side::Left).Model->Type, Food::SatePadang);
    EXPECT_EQ(Stand(Side::Right).Model->Type, Food::FriedChicken);
    EXPECT_TRUE(view.StandModels[1].at(Food::FriedChicken)->ActiveSelf());
    EXPECT_FALSE(view.StandModels[1].at(Food::Hamburger)->ActiveSelf());
}

// The refill's 3 s run across the change of shift: 1.0 s before it and 2.1 s after make 3.1 s. Had
// the new shift begun the wait again, the place would still be empty at the last check.
TEST_F(ShiftStands, PlacesTakenInOneShiftAreStillCookingInTheNextAndEveryLevelSetsThePace) {
    scene.StartShift();
    Tamri::FoodStandModel& satay = *Stand(Side::Left).Model;
    EXPECT_FLOAT_EQ(satay.Animator->GetFloat("Speed"), 1.0f);
    Stand(Side::Left).TryTakeFood(true);
    game.StepSeconds(1.0);
    scene.Restaurant->ExitRestaurant();
    scene.StartShift();
    EXPECT_FALSE(satay.IsFull(0)) << "a new shift does not refill the stands";
    game.StepSeconds(2.1);
    EXPECT_TRUE(satay.IsFull(0)) << "the refill under way lands on time";

    while (scene.Restaurant->StageLevel < 7) scene.Restaurant->Escalate();
    // Both stands are checked, though nothing was taken from the right one: the pace must not
    // depend on a stand being in use.
    for (Side side : {Side::Left, Side::Right}) {
        EXPECT_FLOAT_EQ(Stand(side).Model->Animator->GetFloat("Speed"), 0.75f) << "3 s at level 1, 4 s at level 7";
    }
}

}  // namespace
}  // namespace standtest
