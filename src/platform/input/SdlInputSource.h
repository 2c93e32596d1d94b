#pragma once
// Feeds the window's SDL events to Input. Android's back key is trapped so
// that it reaches the game as Escape instead of closing the activity; game
// pads are opened as they are plugged in.
#include "platform/input/InputEvent.h"

#include <optional>

struct SDL_Window;
union SDL_Event;

namespace platform {

class SdlInputSource {
public:
    // How window coordinates map to the drawable's pixels.
    struct Mapping {
        int width = 1280;   // drawable pixels
        int height = 720;
        float pointScaleX = 1;  // pixels per window point (high-density screens)
        float pointScaleY = 1;
    };

    // Starts reading window's events: game pads open as they are plugged in
    // and the screen takes the window's size. The frame loop then hands every
    // SDL event to Read.
    static void Attach(SDL_Window* window);
    static void Read(SDL_Window* window, const SDL_Event& event);

    // The engine's event for one SDL event, or nothing when the game does not read it.
    static std::optional<InputEvent> Translate(const SDL_Event& event, const Mapping& mapping);
    static KeyCode KeyForScancode(int scancode);
};

}  // namespace platform
