// The shift a "--start run" mode builds: everything wired, steerable at once.
#include "app/RunScene.h"
#include "app/GameScreen.h"
#include "platform/anim/Animator.h"
#include "platform/input/ScriptedInput.h"
#include "player/DataSelf.h"
#include "run/NodeTrashBin.h"
#include "run/PlayerController.h"
#include "run/PlayerModel.h"
#include "run/Restaurant.h"
#include "run/SwipeManager.h"
#include "run/models/BinModel.h"
#include "run/models/WaiterModel.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

namespace {

using platform::GameObject;
using Direction = Tamri::Enum::SelectDirection;

// Builds a shift from a view with a waiter model and a bin model, starts it, and checks that
// screen, restaurant, player and bin node refer to one another. Then one finger drag has to steer
// the waiter, although the test makes no swipe detector itself.
TEST(RunScene, AShiftBuiltFromTheAssetsIsSteeredBySwipesAtOnce) {
    testsupport::Harness game;
    platform::ScriptedInput input(game.World());
    GameObject* view = GameObject::Create("View");
    GameObject* waiter = Tamri::WaiterModel::Build(*view);
    GameObject* bin = GameObject::Create("TrashBin", view);
    Tamri::BinModel::Build(*bin);
    Tamri::RunScene run = Tamri::RunScene::Build(game.World(), waiter, bin);
    run.StartShift();
    EXPECT_EQ(run.Screen->Player, run.Player);
    EXPECT_EQ(run.Restaurant->Screen, run.Screen);
    EXPECT_EQ(run.Restaurant->Player, run.Player);
    EXPECT_EQ(&run.Player->Model->GetGameObject(), waiter) << "the view's waiter rides on the run's";
    EXPECT_TRUE(Tamri::DataSelf::Instance()->User->HasDoneTutorial());
    EXPECT_TRUE(run.Restaurant->IsSwipe);
    EXPECT_EQ(run.Restaurant->Nodes.size(), 33u);
    for (Tamri::BaseNode* node : run.Restaurant->Nodes) {
        // The node that is a bin must have been given an animator from the bin model; finding the
        // Lid under it shows that it sits on the right object.
        if (auto* trash = dynamic_cast<Tamri::NodeTrashBin*>(node)) {
            ASSERT_NE(trash->Animator, nullptr);
            EXPECT_NE(trash->Animator->GetGameObject().Find("Lid"), nullptr);
        }
    }
    input.TouchDown(0, {640, 360});
    // The finger goes 140 pixels left at the same height, which makes it a plain left swipe.
    input.TouchMove(0, {500, 360});
    input.TouchUp(0, {500, 360});
    game.StepSeconds(0.5);
    EXPECT_TRUE(run.Player->IsMoving());
    EXPECT_EQ(run.Player->CurrentDirection(), Direction::Left);
    // The flags alone would not show that he travels, so his x must also have dropped below 1.5.
    EXPECT_LT(run.Player->GetTransform().Position().x, 2.5f - 1.0f);
}

}  // namespace
