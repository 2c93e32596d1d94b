/*
 * Moves a camera between five invented views and checks its path, its field of view and its
 * arrival event. Snap places the camera at once, while MoveTo starts a move that takes one second
 * and plays out as the harness steps. Arrivals collect in a list, so a test can see both a missing
 * and a repeated event.
 */
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "run/CameraRig.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

namespace {

using Tamri::CameraRig;
using Tamri::CameraView;
using Position = Tamri::Enum::CameraPosition;

std::array<CameraView, 5> Views() {
    std::array<CameraView, 5> views{};
    for (size_t i = 0; i < views.size(); ++i) {
        // Views lie 10 apart on x and widen by 5 degrees each: index 4, Upgrade, stands at x = 40
        // with a field of view of 50.
        views[i] = {{static_cast<float>(i) * 10.0f, 5, -10}, {static_cast<float>(i) * 10.0f, 0, 0}, 30.0f + 5.0f * i};
    }
    return views;
}

class CameraRigTest : public ::testing::Test {
protected:
    CameraRigTest() : game(0.05f) {
        platform::GameObject* eye = platform::GameObject::Create("Main Camera");
        camera = eye->AddComponent<platform::Camera>();
        rig = eye->AddComponent<CameraRig>(Views(), 1.0f);
        rig->OnFinishAnimating.Add([this](Position p) { arrivals.push_back(p); });
    }

    glm::vec3 Where() const { return camera->GetTransform().Position(); }

    testsupport::Harness game;
    platform::Camera* camera = nullptr;
    CameraRig* rig = nullptr;
    std::vector<Position> arrivals;
};

TEST_F(CameraRigTest, MovesSmoothlyAndSaysOnceWhenItArrives) {
    rig->Snap(Position::MainMenu);
    EXPECT_EQ(Where(), glm::vec3(0, 5, -10));
    ASSERT_TRUE(rig->MoveTo(Position::Upgrade));
    game.StepSeconds(0.5);
    EXPECT_TRUE(rig->IsMoving());
    EXPECT_NEAR(Where().x, 20.0f, 1.0f) << "eased: half the time is half the way";
    EXPECT_GT(camera->FieldOfView(), 30.0f);
    EXPECT_TRUE(arrivals.empty());
    // 0.5 + 0.55 seconds is just past the move's one second, so the camera must now sit exactly on
    // the target.
    game.StepSeconds(0.55);
    EXPECT_FALSE(rig->IsMoving());
    EXPECT_EQ(Where(), glm::vec3(40, 5, -10));
    EXPECT_FLOAT_EQ(camera->FieldOfView(), 50.0f);
    EXPECT_NEAR(camera->WorldToViewportPoint({40, 0, 0}).x, 0.5f, 1e-4f);
    // One more second shows that the event does not repeat.
    game.StepSeconds(1);
    EXPECT_EQ(arrivals, std::vector<Position>{Position::Upgrade});
}

TEST_F(CameraRigTest, StaysPutWhenAskedForWhereItIsAndTurnsBackFromWhereItIsMidMove) {
    rig->Snap(Position::Restaurant);
    EXPECT_FALSE(rig->MoveTo(Position::Restaurant));
    game.StepSeconds(1.5);
    EXPECT_TRUE(arrivals.empty());
    ASSERT_TRUE(rig->MoveTo(Position::ShopFirstPerson));
    game.StepSeconds(0.5);
    const glm::vec3 midway = Where();
    EXPECT_TRUE(rig->MoveTo(Position::ShopFirstPerson)) << "the move goes on";
    // The abandoned target must not report an arrival, so MainMenu is the only entry at the end.
    ASSERT_TRUE(rig->MoveTo(Position::MainMenu));
    game.StepFrames(1);
    EXPECT_LT(glm::length(Where() - midway), 0.5f) << "no jump";
    game.StepSeconds(1.1);
    EXPECT_EQ(arrivals, std::vector<Position>{Position::MainMenu});
}

TEST_F(CameraRigTest, MovesWhileTheGameIsPaused) {
    rig->Snap(Position::MainMenu);
    platform::Time::SetTimeScale(0.0f);
    rig->MoveTo(Position::ShopIsometric);
    game.StepSeconds(1.1);
    // The time scale is static, so it is put back for the tests that follow.
    platform::Time::SetTimeScale(1.0f);
    EXPECT_EQ(arrivals, std::vector<Position>{Position::ShopIsometric});
}

}  // namespace
