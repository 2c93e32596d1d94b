/*
 * Polls five keys and invokes at most one event list per update.
 */
#include "run/JoystickTrigger.h"

#include "platform/input/Input.h"

#include <array>
#include <utility>

namespace Tamri {

void JoystickTrigger::Update() {
    using platform::KeyCode;
    // Holds pointers, so the member lists themselves are invoked and not copies of them.
    const std::array<std::pair<KeyCode, platform::ui::UIEvent<>*>, 5> keys{{
        {KeyCode::LeftArrow, &LeftEvent},
        {KeyCode::RightArrow, &RightEvent},
        {KeyCode::UpArrow, &UpEvent},
        {KeyCode::DownArrow, &DownEvent},
        {KeyCode::JoystickButton0, &CenterEvent},
    }};
    for (const auto& [key, event] : keys) {
        if (!platform::Input::GetKeyDown(key)) continue;
        event->Invoke();
        // With left and up pressed in the same frame, only LeftEvent runs.
        return;
    }
}

}  // namespace Tamri
