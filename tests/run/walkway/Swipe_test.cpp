// The swipe detector and the small input components, driven by scripted
// touches, mouse presses and keys.
#include "platform/core/GameObject.h"
#include "platform/input/ScriptedInput.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "platform/services/AndroidBridge.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UISystem.h"
#include "run/CollisionCallback.h"
#include "run/JoystickTrigger.h"
#include "run/SwipeManager.h"
#include "run/TouchDetector.h"
#include "run/TriggerCallback.h"
#include "support/Harness.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

namespace {

using platform::GameObject;
using platform::KeyCode;
using Tamri::SwipeManager;

// Feeds scripted touches, mouse moves and keys to the swipe detector and the small input and
// contact components, and checks what each one raises. The swipe tests share a fixture in which
// Detector must run first: it sets up the screen, makes the component and adds the listener that
// fills the raised list. Drag and Lift then play a press in steps, one frame apart. The swipe
// event and the television flag are static and outlive a test, so the fixture's destructor removes
// its listener and clears the flag. The remaining tests build their own small worlds.
struct Raised {
    Swipe swipe;
    glm::vec2 velocity;
};

class Swipes : public ::testing::Test {
protected:
    // The listener holds a pointer to this fixture while the event is static; left in place, it
    // would be called in a later test on a destroyed object.
    ~Swipes() override {
        SwipeManager::OnSwipeDetected.Remove(handler);
        platform::AndroidBridge::SetTelevision(false);
    }

    // A detector made once the screen reports dpi (0: no density), listened to.
    SwipeManager& Detector(float dpi, bool television = false) {
        input.SetScreen(1280, 720, dpi);
        game.StepFrames(1);
        platform::AndroidBridge::SetTelevision(television);
        auto* detector = GameObject::Create("SwipeManager")->AddComponent<SwipeManager>();
        // Adding the listener is also what switches detection on: autoDetectSwipes is true while
        // the event has a listener and false once the last one is removed.
        handler = SwipeManager::OnSwipeDetected.Add([this](Swipe s, glm::vec2 v) { raised.push_back({s, v}); });
        return *detector;
    }

    // The press and the move get a frame each, so the detector sees the finger at rest in the
    // centre before it travels. The finger stays down until Lift.
    void Drag(glm::vec2 delta) {
        input.TouchDown(0, kCentre);
        game.StepFrames(1);
        input.TouchMove(0, kCentre + delta);
        game.StepFrames(1);
    }
    // Pass the delta of the last move; a different one would add movement at the release and
    // change the length being tested.
    void Lift(glm::vec2 delta) {
        input.TouchUp(0, kCentre + delta);
        game.StepFrames(1);
    }
    std::vector<Swipe> Swiped() const {
        std::vector<Swipe> swiped;
        for (const Raised& r : raised) swiped.push_back(r.swipe);
        return swiped;
    }

    static constexpr glm::vec2 kCentre{640.0f, 360.0f};
    // The harness must stay declared before the input, which is built from its world; members are
    // made in this order and destroyed in reverse.
    testsupport::Harness game;
    platform::ScriptedInput input{game.World()};
    platform::EventHandle handler;
    std::vector<Raised> raised;
};

// At 254 dpi a centimetre is 100 screen dots.
TEST_F(Swipes, ASwipeIsAtLeastTheMinimumLengthAndIsRaisedOnRelease) {
    Detector(254.0f);
    Drag({40, 0});
    Lift({40, 0});
    EXPECT_TRUE(raised.empty()) << "0.4 cm is short of 0.5 cm";
    // 60 dots is 0.6 cm, past the limit of 50 dots, yet the swipe waits for the release because
    // triggerSwipeAtMinLength has not been set.
    Drag({60, 0});
    EXPECT_TRUE(raised.empty()) << "nothing while the finger is still down";
    Lift({60, 0});
    EXPECT_THAT(Swiped(), ::testing::ElementsAre(Swipe::Right));
    EXPECT_EQ(SwipeManager::swipeDirection, Swipe::Right);
}

TEST_F(Swipes, AScreenWithoutDensityCountsSeventyTwoDotsAnInch) {
    Detector(0.0f);
    EXPECT_FLOAT_EQ(SwipeManager::dpcm, 72.0f / 2.54f);  // 0.5 cm is 14.2 dots
    // 72 / 2.54 is about 28.35 dots a centimetre, so half a centimetre is about 14.17. 14 and 15
    // dots are the whole numbers on either side of it.
    Drag({0, 14});
    Lift({0, 14});
    EXPECT_TRUE(raised.empty());
    Drag({0, 15});
    Lift({0, 15});
    EXPECT_THAT(Swiped(), ::testing::ElementsAre(Swipe::Up));
}

TEST_F(Swipes, DiagonalsComeOutOnlyWithEightDirections) {
    struct Case {
        float degrees;  // from +x, counter-clockwise
        Swipe four, eight;
    };
    // With four directions the diagonals at 45 and 135 degrees come out as Up, and those below the
    // axis as Down, not as Left or Right. With eight, 20 and 30 degrees lie on either side of
    // 22.5, where an even split puts the border between Right and UpRight.
    const Case cases[] = {
        {45, Swipe::Up, Swipe::UpRight},      {-45, Swipe::Down, Swipe::DownRight}, {135, Swipe::Up, Swipe::UpLeft},
        {-135, Swipe::Down, Swipe::DownLeft}, {20, Swipe::Right, Swipe::Right},     {30, Swipe::Right, Swipe::UpRight},
        {100, Swipe::Up, Swipe::Up},          {180, Swipe::Left, Swipe::Left},
    };
    for (const Case& c : cases) {
        const float radians = c.degrees * std::numbers::pi_v<float> / 180.0f;
        const glm::vec2 v(std::cos(radians), std::sin(radians));
        EXPECT_EQ(SwipeManager::GetSwipeDirByTouchingAngle(v, false), c.four) << c.degrees;
        EXPECT_EQ(SwipeManager::GetSwipeDirByTouchingAngle(v, true), c.eight) << c.degrees;
    }
    // The same choice is then checked through a real press: 50 right and 50 up is about 70.7 dots
    // long, well over the limit, at exactly 45 degrees.
    SwipeManager& detector = Detector(0.0f);
    detector.useEightDirections = true;
    Drag({50, 50});
    Lift({50, 50});
    EXPECT_THAT(Swiped(), ::testing::ElementsAre(Swipe::UpRight));
}

TEST_F(Swipes, APressAtItsMinimumLengthCountsOnceWhileStillDown) {
    SwipeManager& detector = Detector(254.0f);
    detector.triggerSwipeAtMinLength = true;
    // 30 dots at 100 a centimetre is 0.3 cm, still short, so even with the early trigger nothing
    // may be raised yet.
    Drag({-30, 0});
    EXPECT_TRUE(raised.empty());
    // 80 dots passes the limit of 50 while the finger is down, so the swipe comes on this frame
    // without a release.
    input.TouchMove(0, kCentre + glm::vec2(-80, 0));
    game.StepFrames(1);
    EXPECT_THAT(Swiped(), ::testing::ElementsAre(Swipe::Left));
    // The finger travels on to 200 dots and then lifts. Neither step may raise a second swipe,
    // although the press is still long enough at both.
    input.TouchMove(0, kCentre + glm::vec2(-200, 0));
    game.StepFrames(1);
    Lift({-200, 0});
    EXPECT_EQ(raised.size(), 1u) << "one swipe per press";
}

TEST_F(Swipes, TheMouseSwipesWhenNoFingerIsDown) {
    Detector(0.0f);
    input.MouseDown(kCentre);
    game.StepFrames(1);
    input.MouseMove(kCentre + glm::vec2(0, -60));
    // The move and the release fall in one frame, so the whole 60 dots must still be counted. The
    // press began one frame earlier, which is why the expected velocity holds a single frame time.
    input.MouseUp(kCentre + glm::vec2(0, -60));
    game.StepFrames(1);
    ASSERT_THAT(Swiped(), ::testing::ElementsAre(Swipe::Down));
    // The velocity is the movement times the press's duration.
    EXPECT_NEAR(raised[0].velocity.y, -60.0f * game.FrameTime(), 1e-3f);
}

TEST_F(Swipes, DetectionRunsOnlyWhileSomeoneListens) {
    Detector(0.0f);
    EXPECT_TRUE(SwipeManager::autoDetectSwipes);
    std::vector<int> order;
    // These two join the fixture's own listener, which was added first. Listeners run in the order
    // they were added, hence 2 before 3.
    auto second = SwipeManager::OnSwipeDetected.Add([&](Swipe, glm::vec2) { order.push_back(2); });
    auto third = SwipeManager::OnSwipeDetected.Add([&](Swipe, glm::vec2) { order.push_back(3); });
    Drag({0, 60});
    Lift({0, 60});
    EXPECT_THAT(order, ::testing::ElementsAre(2, 3));
    EXPECT_EQ(raised.size(), 1u);
    SwipeManager::OnSwipeDetected.Remove(second);
    SwipeManager::OnSwipeDetected.Remove(third);
    // The fixture's listener was the last one left, so removing it must switch detection off.
    SwipeManager::OnSwipeDetected.Remove(handler);
    EXPECT_FALSE(SwipeManager::autoDetectSwipes);
    Drag({0, 60});
    Lift({0, 60});
    EXPECT_EQ(SwipeManager::swipeDirection, Swipe::Up) << "the last swipe is kept: nothing detected since";
}

TEST_F(Swipes, OnATelevisionTheArrowsSwipeAndTouchesDoNot) {
    Detector(0.0f, true);
    // 200 dots is far beyond the 14.2 needed here, so it is the television flag, not the length,
    // that keeps this press from counting.
    Drag({0, 200});
    Lift({0, 200});
    EXPECT_TRUE(raised.empty());
    input.TapKey(KeyCode::LeftArrow);
    input.TapKey(KeyCode::RightArrow);
    game.StepFrames(1);
    ASSERT_THAT(Swiped(), ::testing::ElementsAre(Swipe::Left)) << "left wins over right in one frame";
    // A key has no length or duration, so its velocity is just the unit vector of its direction.
    EXPECT_EQ(raised[0].velocity, glm::vec2(-1, 0));
    input.TapKey(KeyCode::DownArrow);
    game.StepFrames(1);
    EXPECT_EQ(raised.back().swipe, Swipe::Down);
    EXPECT_EQ(raised.back().velocity, glm::vec2(0, -1));
}

TEST(JoystickTrigger, TheFirstKeyOfAFrameRunsItsListAndOnlyThatOne) {
    testsupport::Harness game;
    platform::ScriptedInput input(game.World());
    auto* trigger = GameObject::Create("Remote")->AddComponent<Tamri::JoystickTrigger>();
    std::vector<std::string> ran;
    const std::pair<platform::ui::UIEvent<>*, const char*> lists[] = {
        {&trigger->LeftEvent, "Left"}, {&trigger->RightEvent, "Right"},   {&trigger->UpEvent, "Up"},
        {&trigger->DownEvent, "Down"}, {&trigger->CenterEvent, "Center"},
    };
    for (const auto& [list, name] : lists) list->AddPersistentListener([&ran, name = name] { ran.push_back(name); });
    // Right is tapped before Left, yet only Left runs: the fixed order in which the keys are
    // checked decides, not the order of the taps.
    input.TapKey(KeyCode::RightArrow);
    input.TapKey(KeyCode::LeftArrow);
    game.StepFrames(1);
    input.TapKey(KeyCode::DownArrow);
    game.StepFrames(1);
    // The gamepad's A button stands for the centre of the remote and runs CenterEvent.
    input.PressButton(platform::GamepadButton::A);
    game.StepFrames(1);
    // Nothing is pressed in this last frame, so the list must not grow: a press runs its list once
    // and is not repeated on later frames.
    game.StepFrames(1);
    EXPECT_THAT(ran, ::testing::ElementsAre("Left", "Down", "Center"));
}

TEST(TouchDetector, EveryCountedTouchOnItsElementRunsItsList) {
    testsupport::Harness game;
    platform::ScriptedInput input(game.World(), false);
    platform::ui::UISystem ui(game.World(), platform::ui::UIDrawing::None);
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<platform::ui::Canvas>();
    GameObject* element = GameObject::Create("Button", canvas);
    platform::ui::RectTransformOf(*element).SetSizeDelta({200, 100});
    element->AddComponent<platform::ui::Image>();
    auto* detector = element->AddComponent<Tamri::TouchDetector>();
    // Only the Began phase counts. Moves, holds and releases on the element are left out unless
    // their phases are listed here too.
    detector->PhaseDetections = {platform::TouchPhase::Began};
    int ran = 0;
    detector->Events.AddPersistentListener([&] { ++ran; });
    input.TouchDown(0, {640, 360});
    // The second finger lands 20 across and 10 up from the first, little beside an element of 200
    // by 100, so both are on it and each counts in the same frame.
    input.TouchDown(1, {660, 370});
    input.TouchDown(2, {100, 100});  // beside the element
    game.StepFrames(1);
    EXPECT_EQ(ran, 2);
    game.StepFrames(1);
    EXPECT_EQ(ran, 2) << "held fingers are no longer in the counted phase";
}

// A kinematic ball that runs into a box standing on the floor.
struct Bump {
    GameObject* box = GameObject::Create("Box");
    GameObject* ball = GameObject::Create("Ball");
    // The ball's front starts at x -1.75 and moves 4 units a second, so it would reach the origin
    // after about 0.44 seconds. Both step times in the test below leave room for the contact.
    Bump(bool boxIsTrigger) {
        box->AddComponent<platform::BoxCollider>()->SetIsTrigger(boxIsTrigger);
        ball->GetTransform().SetPosition({-2, 0, 0});
        ball->AddComponent<platform::Rigidbody>()->SetVelocity({4, 0, 0});
        ball->AddComponent<platform::CircleCollider>()->SetRadius(0.25f);
    }
};

TEST(PhysicsCallbacks, TheyHandTheirObjectsContactsToTheirLists) {
    testsupport::Harness game;
    Bump solid(false);
    auto* contacts = solid.box->AddComponent<Tamri::CollisionCallback>();
    const platform::Collider* touched = nullptr;
    contacts->OnEnter.AddPersistentListener([&](const platform::Collision& c) { touched = c.collider; });
    game.StepSeconds(1.0);
    // The contact names the other party: the box's callback receives the ball's collider, not its
    // own.
    EXPECT_EQ(touched, solid.ball->GetComponent<platform::Collider>());

    Bump volume(true);
    // The first pair is still in the world, so this one is set 3 units away in z to keep the two
    // from touching each other.
    volume.ball->GetTransform().SetPosition({-2, 0, 3});
    volume.box->GetTransform().SetPosition({0, 0, 3});
    auto* triggers = volume.box->AddComponent<Tamri::TriggerCallback>();
    std::vector<std::string> seen;
    triggers->OnEnter.AddPersistentListener(
        [&](platform::Collider& c) { seen.push_back("enter " + c.GetGameObject().Name()); });
    triggers->OnExit.AddPersistentListener(
        [&](platform::Collider& c) { seen.push_back("exit " + c.GetGameObject().Name()); });
    // In two seconds the ball goes 8 units, from x -2 to x 6. A trigger does not hold it back, so
    // it passes right through and the exit is seen as well as the enter.
    game.StepSeconds(2.0);
    EXPECT_THAT(seen, ::testing::ElementsAre("enter Ball", "exit Ball"));
}

TEST(PhysicsCallbacks, ACollisionCallbackOnATriggerSaysItWillNotWork) {
    testsupport::Harness game;
    // The capture has to exist before the component, so that a warning is caught whether it comes
    // when the component is added or in its first frame.
    testsupport::LogCapture logs;
    GameObject* volume = GameObject::Create("Volume");
    volume->AddComponent<platform::BoxCollider>()->SetIsTrigger(true);
    volume->AddComponent<Tamri::CollisionCallback>();
    game.StepFrames(1);
    EXPECT_TRUE(logs.Contains("Collider is Trigger, the collision Event will not function"));
}

}  // namespace
