/*
 * Sends scripted device events into a world and checks what the static Input and Screen queries
 * answer frame by frame. A test sends its events through ScriptedInput, steps the harness and only
 * then asks, because input is taken in as frames run. Down and up answers last for a single frame,
 * while held states last until a release. The fixture gives each test a world of its own, so no
 * key or finger carries over.
 */
#include "platform/input/Input.h"
#include "platform/input/ScriptedInput.h"
#include "platform/input/Screen.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using platform::GamepadAxis;
using platform::GamepadButton;
using platform::Input;
using platform::KeyCode;
using platform::TouchPhase;

class InputTest : public ::testing::Test {
protected:
    // Must stay above input: members are built in this order and input needs the world, which then
    // also outlives it on destruction.
    testsupport::Harness harness;
    platform::ScriptedInput input{harness.World()};

    void Frame() { harness.StepFrames(1); }
};

TEST_F(InputTest, KeyWentDownOnlyInTheFrameItWasPressed) {
    input.PressKey(KeyCode::Escape);
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    Frame();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    input.ReleaseKey(KeyCode::Escape);
    Frame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    Frame();
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Escape));
}

TEST_F(InputTest, TapWithinOneFrameIsSeenGoingDownAndUp) {
    // Press and release both arrive before the frame. Both edges must be reported although the key
    // is no longer held, or quick taps would be lost.
    input.TapKey(KeyCode::LeftArrow);
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::LeftArrow));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::LeftArrow));
    EXPECT_FALSE(Input::GetKey(KeyCode::LeftArrow));
}

TEST_F(InputTest, RepeatedPressOfAHeldKeyIsNotANewPress) {
    input.PressKey(KeyCode::UpArrow);
    Frame();
    // A second press without a release between them changes nothing, so no new down edge appears.
    input.PressKey(KeyCode::UpArrow);
    Frame();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::UpArrow));
}

TEST_F(InputTest, RemoteAndGamePadKeysStandForTheGameKeys) {
    struct Case {
        GamepadButton button;
        KeyCode stands;
    };
    for (Case c : {Case{GamepadButton::A, KeyCode::JoystickButton0}, Case{GamepadButton::B, KeyCode::Escape},
                   Case{GamepadButton::DPadLeft, KeyCode::LeftArrow}, Case{GamepadButton::DPadRight, KeyCode::RightArrow},
                   Case{GamepadButton::DPadUp, KeyCode::UpArrow}, Case{GamepadButton::DPadDown, KeyCode::DownArrow},
                   Case{GamepadButton::Start, KeyCode::JoystickButton6}}) {
        input.PressButton(c.button);
        Frame();
        EXPECT_TRUE(Input::GetKeyDown(c.stands)) << static_cast<int>(c.button);
        input.ReleaseButton(c.button);
        Frame();
        EXPECT_TRUE(Input::GetKeyUp(c.stands)) << static_cast<int>(c.button);
    }
    // Return on the keyboard goes down both as itself and as JoystickButton0, the key that button
    // A stands for.
    input.PressKey(KeyCode::Return);
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::JoystickButton0));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Return));
}

TEST_F(InputTest, KeyHeldBySeveralSourcesStaysHeldUntilTheLastLetsGo) {
    // Both sources feed JoystickButton0. Letting go of Return leaves button A holding it, so the
    // up edge waits for the second release.
    input.PressKey(KeyCode::Return);
    input.PressButton(GamepadButton::A);
    Frame();
    input.ReleaseKey(KeyCode::Return);
    Frame();
    EXPECT_TRUE(Input::GetKey(KeyCode::JoystickButton0));
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::JoystickButton0));
    input.ReleaseButton(GamepadButton::A);
    Frame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::JoystickButton0));
}

TEST_F(InputTest, UnpluggedGamePadAndLostFocusLetGo) {
    // The pad is device 3. Removing it releases only what it held, so the keyboard's RightArrow
    // stays down until focus is lost.
    input.PressButton(GamepadButton::A, 3);
    input.PressKey(KeyCode::RightArrow);
    Frame();
    input.Send({.type = platform::InputEventType::GamepadRemoved, .device = 3});
    Frame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::JoystickButton0));
    EXPECT_TRUE(Input::GetKey(KeyCode::RightArrow));
    input.LoseFocus();
    Frame();
    EXPECT_FALSE(Input::GetKey(KeyCode::RightArrow));
}

TEST_F(InputTest, TouchGoesThroughItsPhases) {
    // 7 is the device's number for the finger; the game sees its own fingerId, counted from 0.
    input.TouchDown(7, {100, 200});
    Frame();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    input.TouchMove(7, {130, 240});
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // The delta is the way moved since the last frame: (130, 240) - (100, 200) = (30, 40).
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, glm::vec2(30, 40));
    input.TouchUp(7, {140, 250});
    Frame();
    // A lifted finger stays listed for one more frame, at its last position. After that the list
    // is empty and index 0 throws.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(140, 250));
    Frame();
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_THROW(Input::GetTouch(0), std::out_of_range);
}

TEST_F(InputTest, QuickTapShowsBeganAtItsStartThenEnded) {
    // The whole tap arrives before one frame, but a touch shows one phase per frame. Began is
    // shown first, at the starting point and not where the finger ended up, and Ended follows a
    // frame later at (90, 10).
    input.TouchDown(1, {10, 10});
    input.TouchMove(1, {60, 10});
    input.TouchUp(1, {90, 10});
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(10, 10));
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(90, 10));
}

TEST_F(InputTest, FingersTakeTheLowestFreeIdAndFocusLossCancelsThem) {
    input.TouchDown(11, {0, 0});
    input.TouchDown(12, {5, 5});
    Frame();
    input.TouchUp(11, {0, 0});
    // Two frames are needed: the first shows finger 11 as Ended, the second drops it and frees id
    // 0.
    Frame();
    Frame();
    input.TouchDown(13, {9, 9});
    Frame();
    ASSERT_EQ(Input::TouchCount(), 2);
    // Finger 12 keeps id 1 and moves to the front of the list, while finger 13 takes the free id 0
    // but goes last. An index is therefore no substitute for fingerId.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 0);
    input.LoseFocus();
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Cancelled);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Cancelled);
}

TEST_F(InputTest, FirstFingerIsTheMouse) {
    input.TouchDown(4, {50, 60});
    input.TouchDown(5, {500, 600});
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::MousePosition(), glm::vec2(50, 60));
    // Lifting the second finger leaves the button held, since only finger 4 drives the mouse.
    input.TouchUp(5, {500, 600});
    Frame();
    EXPECT_TRUE(Input::GetMouseButton(0));
    input.TouchUp(4, {70, 80});
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::MousePosition(), glm::vec2(70, 80));
}

TEST_F(InputTest, KeyAxesRampAndSnapBackOnReversal) {
    input.PressKey(KeyCode::RightArrow);
    harness.StepSeconds(0.2);
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 1.0f);
    // The axis climbs 3 units a second, so 0.2 s gives 0.6; the tolerance allows 0.02 s of frame
    // rounding.
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.6f, 0.06f);
    harness.StepSeconds(0.3);
    // After 0.5 s the ramp would stand at 1.5, but it is capped at 1.
    EXPECT_EQ(Input::GetAxis("Horizontal"), 1.0f);
    input.ReleaseKey(KeyCode::RightArrow);
    input.PressKey(KeyCode::A);
    Frame();
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), -1.0f);
    // Reversal drops the axis from 1 to 0 at once and then ramps for one frame. Without the snap
    // it would still be close to 1.
    EXPECT_NEAR(Input::GetAxis("Horizontal"), -3.0f * harness.FrameTime(), 1e-4f);
    input.ReleaseKey(KeyCode::A);
    harness.StepSeconds(1.0);
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);
    EXPECT_THROW(Input::GetAxis("Jump"), std::invalid_argument);
}

TEST_F(InputTest, StickOutweighsKeysPastItsDeadZone) {
    // 0.1 lies within the dead zone, so the key alone decides and gives -1.
    input.MoveStick(GamepadAxis::LeftY, 0.1f);
    input.PressKey(KeyCode::DownArrow);
    Frame();
    EXPECT_EQ(Input::GetAxisRaw("Vertical"), -1.0f);
    input.ReleaseKey(KeyCode::DownArrow);
    input.MoveStick(GamepadAxis::LeftY, 1.0f);
    Frame();
    EXPECT_EQ(Input::GetAxisRaw("Vertical"), 1.0f);
    // The smoothed value is at 1 after a single frame, so the stick is not ramped as keys are.
    EXPECT_EQ(Input::GetAxis("Vertical"), 1.0f);
}

TEST_F(InputTest, ScreenDensityIsZeroUntilReported) {
    // Zero stands for an unknown density, so a caller must check before dividing by it.
    EXPECT_EQ(platform::Screen::Dpi(), 0.0f);
    EXPECT_EQ(platform::Screen::Width(), 1280);
    input.SetScreen(2400, 1080, 401.0f);
    Frame();
    EXPECT_EQ(platform::Screen::Dpi(), 401.0f);
    EXPECT_EQ(platform::Screen::Height(), 1080);
}

}  // namespace
