#pragma once
// One hidden window with an OpenGL ES 3.0 context for the whole test process,
// through SDL's offscreen driver, so render tests need no display.
#include "platform/app/Window.h"

#include <cstdlib>

namespace rendertest {

inline bool OpenGlContext() {
    static platform::Window* window = [] {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        auto* w = new platform::Window();
        if (!w->Open("render test", 64, 64, true)) {
            delete w;
            return static_cast<platform::Window*>(nullptr);
        }
        return w;
    }();
    return window != nullptr;
}

}  // namespace rendertest
