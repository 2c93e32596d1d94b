/*
 * Turns scripted calls into InputEvents and hands each one to Input::Queue through Send, so
 * nothing takes effect until a frame reads the queue. The touch methods may also send a matching
 * mouse event, always after the finger event. Which finger does so depends on fingersDown_, the
 * fingers now held in the order they came down. Input is global state, so the constructor and
 * destructor both reset it.
 */
#include "platform/input/ScriptedInput.h"

#include "platform/input/Input.h"

#include <algorithm>

namespace platform {

ScriptedInput::ScriptedInput(World& world, bool firstFingerMovesMouse)
    : firstFingerMovesMouse_(firstFingerMovesMouse) {
    Input::Reset();
    Input::Attach(world);
}

ScriptedInput::~ScriptedInput() {
    Input::Detach();
    Input::Reset();
}

void ScriptedInput::Send(const InputEvent& event) { Input::Queue(event); }

void ScriptedInput::PressKey(KeyCode key) { Send(InputEvent::KeyDown(key)); }
void ScriptedInput::ReleaseKey(KeyCode key) { Send(InputEvent::KeyUp(key)); }

void ScriptedInput::TapKey(KeyCode key) {
    PressKey(key);
    ReleaseKey(key);
}

void ScriptedInput::PressButton(GamepadButton button, int device) { Send(InputEvent::ButtonDown(button, device)); }
void ScriptedInput::ReleaseButton(GamepadButton button, int device) { Send(InputEvent::ButtonUp(button, device)); }
void ScriptedInput::MoveStick(GamepadAxis axis, float value, int device) { Send(InputEvent::Axis(axis, value, device)); }

// The front of the list is the finger held longest, so a second finger put down beside it moves no
// mouse.
bool ScriptedInput::DrivesMouse(std::int64_t finger) const {
    return firstFingerMovesMouse_ && !fingersDown_.empty() && fingersDown_.front() == finger;
}

void ScriptedInput::TouchDown(std::int64_t finger, glm::vec2 position) {
    // The finger must be listed before DrivesMouse is asked, or the first finger would find an
    // empty list and press no mouse button.
    fingersDown_.push_back(finger);
    Send(InputEvent::Finger(InputEventType::FingerDown, finger, position));
    if (DrivesMouse(finger)) MouseDown(mouseFingerPosition_ = position);
}

void ScriptedInput::TouchMove(std::int64_t finger, glm::vec2 position) {
    Send(InputEvent::Finger(InputEventType::FingerMove, finger, position));
    if (DrivesMouse(finger)) MouseMove(mouseFingerPosition_ = position);
}

void ScriptedInput::TouchUp(std::int64_t finger, glm::vec2 position) {
    Send(InputEvent::Finger(InputEventType::FingerUp, finger, position));
    if (DrivesMouse(finger)) MouseUp(position);
    // Erased only after the mouse button is let go, since DrivesMouse looks for the finger in the
    // list.
    std::erase(fingersDown_, finger);
}

void ScriptedInput::TouchCancel(std::int64_t finger) {
    Send(InputEvent::Finger(InputEventType::FingerCancel, finger, glm::vec2(0.0f)));
    // A cancel carries no position, so the mouse is released where this finger last put it.
    if (DrivesMouse(finger)) MouseUp(mouseFingerPosition_);
    std::erase(fingersDown_, finger);
}

void ScriptedInput::MouseMove(glm::vec2 position) { Send(InputEvent::Mouse(InputEventType::MouseMove, 0, position)); }

void ScriptedInput::MouseDown(glm::vec2 position, int button) {
    Send(InputEvent::Mouse(InputEventType::MouseButtonDown, button, position));
}

void ScriptedInput::MouseUp(glm::vec2 position, int button) {
    Send(InputEvent::Mouse(InputEventType::MouseButtonUp, button, position));
}

void ScriptedInput::Scroll(glm::vec2 amount) { Send(InputEvent::Mouse(InputEventType::MouseWheel, 0, amount)); }

void ScriptedInput::SetScreen(int width, int height, float dpi) { Send(InputEvent::Screen(width, height, dpi)); }

void ScriptedInput::LoseFocus() {
    Send(InputEvent{.type = InputEventType::FocusLost});
    // Later moves or lifts of these fingers then drive no mouse, and the next finger to come down
    // counts as the first again.
    fingersDown_.clear();
}

}  // namespace platform
