#pragma once
// An offscreen framebuffer with a colour and a depth buffer, multisampled
// when asked. The renderer draws into one and resolves it into another that
// can be read back or shown.
#include <GLES3/gl3.h>

namespace platform {

class RenderTarget {
public:
    RenderTarget() = default;
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;
    ~RenderTarget();

    // Remakes the buffers when the size or the sample count changed.
    void Ensure(int width, int height, int samples);
    GLuint Framebuffer() const { return framebuffer_; }
    int Width() const { return width_; }
    int Height() const { return height_; }

private:
    void Release();

    GLuint framebuffer_ = 0;
    GLuint color_ = 0;
    GLuint depth_ = 0;
    int width_ = 0;
    int height_ = 0;
    int samples_ = -1;
};

}  // namespace platform
