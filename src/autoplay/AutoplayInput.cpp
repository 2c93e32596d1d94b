#include "autoplay/AutoplayInput.h"

#include "autoplay/AutoplayWalkway.h"
#include "platform/input/Input.h"
#include "platform/input/Screen.h"

namespace Tamri {
namespace {

using platform::InputEvent;
using platform::InputEventType;
using platform::KeyCode;

// Far past the shortest swipe on any screen density, and short enough to stay on screen.
constexpr float kSwipePixels = 150.0f;
// A finger number no real finger uses.
constexpr int kFinger = 1000;

KeyCode ArrowOf(Enum::SelectDirection direction) {
    switch (direction) {
        case Enum::SelectDirection::Left:
            return KeyCode::LeftArrow;
        case Enum::SelectDirection::Right:
            return KeyCode::RightArrow;
        case Enum::SelectDirection::Up:
            return KeyCode::UpArrow;
        case Enum::SelectDirection::Down:
            return KeyCode::DownArrow;
    }
    return KeyCode::UpArrow;
}

}  // namespace

void AutoplayInput::NextFrame() {
    if (framesLeft > 0) --framesLeft;
}

void AutoplayInput::Swipe(Enum::SelectDirection direction) {
    if (remote) {
        platform::Input::Queue(InputEvent::KeyDown(ArrowOf(direction)));
        platform::Input::Queue(InputEvent::KeyUp(ArrowOf(direction)));
    } else {
        // Screen pixels grow upwards, as the floor's z does away from the camera.
        const glm::vec2 from(platform::Screen::Width() * 0.5f, platform::Screen::Height() * 0.5f);
        const glm::vec2 to = from + AutoplayWalkway::Step(direction) * kSwipePixels;
        platform::Input::Queue(InputEvent::Finger(InputEventType::FingerDown, kFinger, from));
        platform::Input::Queue(InputEvent::Finger(InputEventType::FingerUp, kFinger, to));
    }
    framesLeft = LatencyFrames();
}

void AutoplayInput::PressOk() {
    platform::Input::Queue(InputEvent::KeyDown(KeyCode::JoystickButton0));
    platform::Input::Queue(InputEvent::KeyUp(KeyCode::JoystickButton0));
}

}  // namespace Tamri
