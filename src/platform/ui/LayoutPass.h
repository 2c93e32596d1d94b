#pragma once
// Brings an interface tree up to date before it is hit or drawn: every
// rectangle takes in outside moves of its Transform, then the layout runs
// widths first (sizes asked bottom-up, set top-down; fitters before groups on
// an object), then heights, so a wrapped text's height follows its width.
namespace platform {
class GameObject;
}

namespace platform::ui {

class LayoutPass {
public:
    static void Run(GameObject& root);
};

}  // namespace platform::ui
