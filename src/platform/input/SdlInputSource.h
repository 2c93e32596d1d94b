#pragma once
// Feeds the window's SDL events to Input. Android's back key is trapped so
// that it reaches the game as Escape instead of closing the activity; game
// pads are opened as they are plugged in.
#include "platform/input/InputEvent.h"

#include <optional>

union SDL_Event;

namespace platform {

class App;

class SdlInputSource {
public:
    // How window coordinates map to the drawable's pixels.
    struct Mapping {
        int width = 1280;   // drawable pixels
        int height = 720;
        float pointScaleX = 1;  // pixels per window point (high-density screens)
        float pointScaleY = 1;
    };

    // Starts reading the app's window events (nothing when the app is headless).
    static void Attach(App& app);

    // The engine's event for one SDL event, or nothing when the game does not read it.
    static std::optional<InputEvent> Translate(const SDL_Event& event, const Mapping& mapping);
    static KeyCode KeyForScancode(int scancode);
};

}  // namespace platform
