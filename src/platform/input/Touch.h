#pragma once
// One finger on the screen as the game sees it in a frame. Positions are in
// pixels from the bottom left of the screen, +y up.
#include <glm/glm.hpp>

namespace platform {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

struct Touch {
    int fingerId = 0;  // the lowest number not used by another finger when it came down
    glm::vec2 position{0.0f};
    glm::vec2 deltaPosition{0.0f};  // since the previous frame
    TouchPhase phase = TouchPhase::Began;
};

}  // namespace platform
