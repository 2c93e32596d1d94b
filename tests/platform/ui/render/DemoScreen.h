#pragma once
// A screen with one of every kind of interface element, laid out as a
// sampler: buttons in their three looks, toggles, a slider, wrapped rich
// text with a link, best-fit text, a layout group, horizontal and radial
// fills, and a masked scroll view with its scrollbar. Used to look at the
// toolkit's drawing (the render tests write it to ui-demo.png).
namespace platform {
class GameObject;
}

namespace platform::ui {

class DemoScreen {
public:
    // The name of the button shown held down, for a pointer to press.
    static constexpr const char* kPressedButton = "PressedButton";

    // Builds the screen under a new root canvas and returns that canvas's object.
    static GameObject* Build();
};

}  // namespace platform::ui
