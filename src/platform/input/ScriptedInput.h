#pragma once
// A device for tests and replays: it sends the same InputEvents the window
// would, to be applied by the next frame's input phase. Like a phone, it
// lets the first finger drive the mouse unless told otherwise.
//
//   testsupport::Harness harness;
//   platform::ScriptedInput input(harness.World());  // declared after the harness
//   input.PressKey(KeyCode::Escape);
//   harness.StepFrames(1);  // Input::GetKeyDown(KeyCode::Escape) in this frame
#include "platform/core/World.h"
#include "platform/input/InputEvent.h"

#include <cstdint>
#include <vector>

namespace platform {

class ScriptedInput {
public:
    // Forgets all earlier input and makes the world's input phase read this source.
    explicit ScriptedInput(World& world, bool firstFingerMovesMouse = true);
    ScriptedInput(const ScriptedInput&) = delete;
    ScriptedInput& operator=(const ScriptedInput&) = delete;
    ~ScriptedInput();

    void Send(const InputEvent& event);

    void PressKey(KeyCode key);
    void ReleaseKey(KeyCode key);
    // Down and up before the same frame: went-down and went-up together.
    void TapKey(KeyCode key);
    void PressButton(GamepadButton button, int device = 0);
    void ReleaseButton(GamepadButton button, int device = 0);
    void MoveStick(GamepadAxis axis, float value, int device = 0);

    void TouchDown(std::int64_t finger, glm::vec2 position);
    void TouchMove(std::int64_t finger, glm::vec2 position);
    void TouchUp(std::int64_t finger, glm::vec2 position);
    void TouchCancel(std::int64_t finger);

    void MouseMove(glm::vec2 position);
    void MouseDown(glm::vec2 position, int button = 0);
    void MouseUp(glm::vec2 position, int button = 0);
    void Scroll(glm::vec2 amount);

    void SetScreen(int width, int height, float dpi);
    void LoseFocus();

private:
    bool DrivesMouse(std::int64_t finger) const;

    bool firstFingerMovesMouse_;
    std::vector<std::int64_t> fingersDown_;
    glm::vec2 mouseFingerPosition_{0.0f};
};

}  // namespace platform
