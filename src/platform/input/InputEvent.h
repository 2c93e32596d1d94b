#pragma once
// What a device reports, in the engine's own terms. The SDL source and the
// scripted source of tests both produce these, so the frame sees the same
// thing whichever source fed it. Positions are pixels from the bottom left.
#include "platform/input/KeyCode.h"

#include <glm/glm.hpp>

#include <cstdint>

namespace platform {

enum class InputEventType {
    KeyDown,
    KeyUp,
    GamepadButtonDown,
    GamepadButtonUp,
    GamepadAxisMotion,
    GamepadRemoved,
    FingerDown,
    FingerMove,
    FingerUp,
    FingerCancel,
    MouseMove,
    MouseButtonDown,
    MouseButtonUp,
    MouseWheel,
    FocusLost,  // every key and button is let go, every touch cancelled
    ScreenChanged,
};

struct InputEvent {
    InputEventType type = InputEventType::FocusLost;
    KeyCode key = KeyCode::None;
    GamepadButton button = GamepadButton::A;
    GamepadAxis axis = GamepadAxis::LeftX;
    int device = 0;            // which game pad
    int mouseButton = 0;       // 0 primary, 1 secondary, 2 middle
    std::int64_t finger = 0;   // the device's own finger number
    glm::vec2 position{0.0f};  // pointer position; for the wheel, the scroll amount (+y away from the user)
    float value = 0;           // axis position from -1 to 1, +y up
    int width = 0;             // ScreenChanged: pixels
    int height = 0;
    float dpi = 0;             // ScreenChanged: 0 when the device does not report it

    static InputEvent KeyDown(KeyCode key) { return {.type = InputEventType::KeyDown, .key = key}; }
    static InputEvent KeyUp(KeyCode key) { return {.type = InputEventType::KeyUp, .key = key}; }
    static InputEvent ButtonDown(GamepadButton b, int device = 0) {
        return {.type = InputEventType::GamepadButtonDown, .button = b, .device = device};
    }
    static InputEvent ButtonUp(GamepadButton b, int device = 0) {
        return {.type = InputEventType::GamepadButtonUp, .button = b, .device = device};
    }
    static InputEvent Axis(GamepadAxis a, float value, int device = 0) {
        return {.type = InputEventType::GamepadAxisMotion, .axis = a, .device = device, .value = value};
    }
    static InputEvent Finger(InputEventType type, std::int64_t finger, glm::vec2 position) {
        return {.type = type, .finger = finger, .position = position};
    }
    static InputEvent Mouse(InputEventType type, int button, glm::vec2 position) {
        return {.type = type, .mouseButton = button, .position = position};
    }
    static InputEvent Screen(int width, int height, float dpi) {
        return {.type = InputEventType::ScreenChanged, .width = width, .height = height, .dpi = dpi};
    }
};

}  // namespace platform
