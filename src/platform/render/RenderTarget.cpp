/*
 * Builds an OpenGL framebuffer on demand: Ensure returns at once while size, samples and kind stay
 * the same, and otherwise frees the old buffers and makes new ones. Ensure, and the destructor of
 * a filled target, need the OpenGL context to be current.
 */
#include "platform/render/RenderTarget.h"

#include <stdexcept>
#include <string>

namespace platform {

RenderTarget::~RenderTarget() { Release(); }

void RenderTarget::Release() {
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
    if (color_) glDeleteRenderbuffers(1, &color_);
    if (texture_) glDeleteTextures(1, &texture_);
    if (depth_) glDeleteRenderbuffers(1, &depth_);
    // Zeroed names make a second Release harmless and tell Ensure to build again.
    framebuffer_ = color_ = texture_ = depth_ = 0;
}

void RenderTarget::Ensure(int width, int height, int samples, bool sampled) {
    // Done before the comparison, so that a sampled target asked for with 4 samples still matches
    // the 0 stored last time.
    if (sampled) samples = 0;
    if (framebuffer_ && width == width_ && height == height_ && samples == samples_ && sampled == sampled_) return;
    Release();
    width_ = width;
    height_ = height;
    samples_ = samples;
    sampled_ = sampled;
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    if (sampled) {
        glGenTextures(1, &texture_);
        glBindTexture(GL_TEXTURE_2D, texture_);
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glBindTexture(GL_TEXTURE_2D, 0);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
    } else {
        glGenRenderbuffers(1, &color_);
        glBindRenderbuffer(GL_RENDERBUFFER, color_);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
    }
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    // Colour and depth must have the same sample count for the framebuffer to be complete; 0 means
    // plain storage.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH24_STENCIL8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth_);
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        // Without this the next Ensure of the same size would find framebuffer_ set and return
        // early with an unusable target.
        Release();
        throw std::runtime_error("offscreen framebuffer incomplete (status " + std::to_string(status) + ")");
    }
}

}  // namespace platform
