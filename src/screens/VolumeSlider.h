#pragma once
// A volume row of the options and pause popups: its caption, which is what
// the remote focuses ("<name>Selector"), and a slider from 0 to 1 on a bar
// with a knob. While its caption holds the focus, the remote's left and
// right keys slide it (Slide).
#include "platform/core/GameObject.h"

#include <glm/glm.hpp>

#include <string>

namespace platform::ui {
class Button;
class Slider;
}  // namespace platform::ui

namespace Tamri {

struct VolumeSlider {
    // The most a held key moves the value in one frame.
    static constexpr float MAX_STEP = 0.05f;

    platform::ui::Slider* Slider = nullptr;
    platform::ui::Button* Selector = nullptr;

    // The row named name ("Music") centred at position on the card.
    static VolumeSlider Build(platform::GameObject& card, const std::string& name, const std::string& captionKey,
                              glm::vec2 position);

    // Where value goes in a frame of frameTime with the raw horizontal axis
    // at horizontal (-1, 0 or 1): towards value + horizontal x frameTime,
    // clamped to 0 ... 1, by at most MAX_STEP.
    static float Slid(float value, float horizontal, float frameTime);
    // Its caption holds the remote's focus (never on a phone).
    bool IsFocused() const;
    // Slides the slider by the remote this frame: a press of left or right
    // by MAX_STEP, then the held key by the horizontal axis.
    void Slide(float frameTime) const;
};

}  // namespace Tamri
