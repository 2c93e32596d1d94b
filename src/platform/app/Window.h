#pragma once
// An SDL window with an OpenGL ES 3.0 context. With SDL's offscreen video
// driver the same code runs without a display.
#include <string>

struct SDL_Window;

namespace platform {

class Window {
public:
    Window() = default;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    bool Open(const std::string& title, int width, int height, bool hidden);
    void Present();
    void SetSwapInterval(int interval);
    int Width() const;
    int Height() const;
    SDL_Window* Handle() const { return window_; }

private:
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
};

}  // namespace platform
