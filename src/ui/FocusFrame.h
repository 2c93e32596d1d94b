#pragma once
// The look of the remote's focus: a glowing gold rim a little outside the
// button, drawn over it while the button holds the focus. Makes a button a
// node of the focus graph (its MenuSelector), with the button as what OK presses.
namespace platform {
class GameObject;
}
namespace platform::ui {
class Button;
}

namespace Tamri {

class MenuSelector;

enum class FrameShape { Rounded, Round };

// The button's selector, made with its frame when it has none.
MenuSelector& FocusFrame(platform::ui::Button& button, FrameShape shape = FrameShape::Rounded);
// A selector for a larger object (a card) whose OK presses click, a button inside it.
MenuSelector& FocusFrame(platform::GameObject& object, platform::ui::Button* click,
                         FrameShape shape = FrameShape::Rounded);

}  // namespace Tamri
