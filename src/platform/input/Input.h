#pragma once
// What the player is doing this frame: keys, the mouse, touches, the axes
// "Horizontal" and "Vertical". Devices report InputEvents (Queue); the input
// phase of the frame applies them, so every reader in the frame sees the same
// state. Went-down and went-up hold for the one frame in which they happened.
//
// On a touch screen the first finger also moves the mouse and holds its
// primary button, as on the phone engines; on a desktop the mouse is a
// pointer of its own.
#include "platform/core/Event.h"
#include "platform/core/World.h"
#include "platform/input/InputEvent.h"
#include "platform/input/KeyCode.h"
#include "platform/input/Touch.h"

#include <glm/glm.hpp>

#include <string_view>
#include <vector>

namespace platform {

class Input {
public:
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool AnyKeyDown();

    static glm::vec2 MousePosition();
    static glm::vec2 MouseScrollDelta();
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);

    static int TouchCount();
    // Throws std::out_of_range for an index outside 0 .. TouchCount() - 1.
    static const Touch& GetTouch(int index);
    static const std::vector<Touch>& Touches();

    // "Horizontal" (left -1, right +1) or "Vertical" (down -1, up +1);
    // std::invalid_argument for any other name.
    static float GetAxis(std::string_view name);
    static float GetAxisRaw(std::string_view name);
    // The strongest position of that stick axis over every game pad, dead zone not applied.
    static float GamepadAxisValue(GamepadAxis axis);

    static void Queue(const InputEvent& event);
    // Applies the queued events as the frame's input, then raises FrameRead.
    static void Update(float unscaledDeltaTime);
    // Runs Update in the world's input phase until Detach (or the next Attach).
    static void Attach(World& world);
    static void Detach();
    // Raised after each frame's input is applied; the interface dispatches pointers here.
    static Event<>& FrameRead();

    // Forgets every key, touch and queued event of the current world (a new
    // world starts without them) and puts the screen back to its default.
    static void Reset();
};

}  // namespace platform
