// In a started shift the obstacles come from the second level on, one at a
// time, and the bot's waiter shares the room with them.
#include "autoplay/AutoplayBot.h"
#include "app/GameScene.h"
#include "app/StartRun.h"
#include "run/MoveObstacle.h"
#include "run/ObstaclePooler.h"
#include "run/Restaurant.h"
#include "app/RunScene.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

namespace {

TEST(StartedShift, ObstaclesWalkFromTheSecondLevelOnOneAtATime) {
    testsupport::Harness game(1.0f / 30.0f, 11);
    Tamri::GameScene view;
    Tamri::RunScene run = Tamri::StartRun(game.World(), view);
    Tamri::AutoplayBot::Attach(run, false);
    double walkingSeconds = 0;
    bool walkedBeforeLevelTwo = false;
    for (int frame = 0; frame < 30 * 300; ++frame) {
        game.StepFrames(1);
        const bool walking = run.Restaurant->ObstaclePooler->GetUsedObstacle() != nullptr;
        if (walking && run.Restaurant->StageLevel < 2) walkedBeforeLevelTwo = true;
        if (walking) walkingSeconds += game.FrameTime();
    }
    EXPECT_FALSE(walkedBeforeLevelTwo);
    EXPECT_GT(walkingSeconds, 30.0) << "level reached: " << run.Restaurant->StageLevel;
}

}  // namespace
