#pragma once
// How the bot reaches a button with the remote alone: from the focused
// selector of the view that takes the keys, the shortest way along the focus
// graph's links to the button's selector, one arrow at a time, then OK. The
// bot sees what a player sees: the focus frame and where the arrows lead.
#include "platform/input/KeyCode.h"

#include <optional>

namespace platform {
class World;
}
namespace platform::ui {
class Button;
}

namespace Tamri {

class AutoplayFocus {
public:
    // The key to press now on the way to target: an arrow, or OK once the
    // focus is on it; none when nothing holds the focus or target cannot be reached.
    static std::optional<platform::KeyCode> NextKey(const platform::World& world, const platform::ui::Button& target);
};

}  // namespace Tamri
