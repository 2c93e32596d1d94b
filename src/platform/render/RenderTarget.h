#pragma once
// An offscreen framebuffer with a colour and a depth buffer, multisampled
// when asked, or with its colour in a texture that a later pass samples. The
// renderer draws into one and resolves or filters it into another that can be
// read back or shown.
#include <GLES3/gl3.h>

namespace platform {

class RenderTarget {
public:
    RenderTarget() = default;
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;
    ~RenderTarget();

    // Remakes the buffers when the size, the sample count or the kind changed;
    // a sampled target has one sample per pixel and its colour in ColorTexture.
    void Ensure(int width, int height, int samples, bool sampled = false);
    GLuint Framebuffer() const { return framebuffer_; }
    GLuint ColorTexture() const { return texture_; }
    int Width() const { return width_; }
    int Height() const { return height_; }

private:
    void Release();

    GLuint framebuffer_ = 0;
    GLuint color_ = 0;
    GLuint texture_ = 0;
    GLuint depth_ = 0;
    int width_ = 0;
    int height_ = 0;
    int samples_ = -1;
    bool sampled_ = false;
};

}  // namespace platform
