#pragma once
// The full-screen catcher of taps on the highlight canvas: shown on top of
// it, clear or dimmed, it keeps the player's taps from the game below, and a
// tap on it advances the guide as a tap on the box does.
#include "platform/core/Component.h"

namespace platform::ui {
class Image;
}

namespace Tamri {

class TutorialManager;

class TutorialOverlay : public platform::Component {
public:
    static constexpr float DIM_ALPHA = 0.94f;

    TutorialManager* Driver = nullptr;
    platform::ui::Image* Image = nullptr;

    void Show(bool isTransparent);
    void Hide();
    bool IsShown() const;
    void OnClickOverlay();
};

}  // namespace Tamri
