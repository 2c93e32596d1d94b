/*
 * Checks a GameScreen component inside a test harness. One test follows the shared instance from
 * creation to destruction, seen through both GameScreen and ScreenBase; the other feeds in lives,
 * score and a result, and reads them back.
 */
#include "app/GameScreen.h"
#include "platform/core/GameObject.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

namespace {

using Tamri::GameScreen;
using Tamri::ScreenBase;

TEST(GameScreen, IsTheOneScreenWhileItLives) {
    testsupport::Harness game;
    EXPECT_EQ(ScreenBase::GetInstance(), nullptr);
    platform::GameObject* object = platform::GameObject::Create("screen");
    auto* screen = object->AddComponent<GameScreen>();
    EXPECT_EQ(GameScreen::GetInstance(), screen);
    platform::GameObject::Destroy(object);
    // The instance is expected to be gone one frame after Destroy.
    game.StepFrames(1);
    EXPECT_EQ(ScreenBase::GetInstance(), nullptr);
}

TEST(GameScreen, ShowsLivesScoreAndHandsOverTheResult) {
    testsupport::Harness game;
    auto* screen = platform::GameObject::Create("screen")->AddComponent<GameScreen>();
    screen->SetLife(3, true);
    // Losing a life lowers the lives shown to 2 but leaves all 3 slots.
    screen->SetLife(2, false);
    EXPECT_EQ(screen->LivesShown(), 2);
    EXPECT_EQ(screen->LifeSlots(), 3);
    screen->SetScore(100);
    // Adding nothing must leave the score alone: 100 + 0 + 25 = 125.
    screen->AddScore(0);
    screen->AddScore(25);
    EXPECT_EQ(screen->GetScore(), 125);
    screen->ShowPopupGameOver(125, 12, {{BlueprintType::Food, 2}});
    // An assertion, since the lines below index the first entry.
    ASSERT_EQ(screen->GameOvers().size(), 1u);
    EXPECT_EQ(screen->GameOvers()[0].Coin, 12);
    EXPECT_EQ(screen->GameOvers()[0].Blueprints.at(BlueprintType::Food), 2);
}

}  // namespace
