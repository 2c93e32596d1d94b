#include "platform/render/StaticLayer.h"

namespace platform {

bool StaticLayer::Restore(const View& view, GLuint framebuffer) {
    still_ = hasLast_ && view == last_;
    last_ = view;
    hasLast_ = true;
    if (!holds_ || !(view == kept_)) return false;
    Copy(target_.Framebuffer(), framebuffer, view.width, view.height);
    ++restores_;
    return true;
}

void StaticLayer::Keep(const View& view, GLuint framebuffer) {
    holds_ = false;
    if (!still_) return;
    target_.Ensure(view.width, view.height, 0);
    Copy(framebuffer, target_.Framebuffer(), view.width, view.height);
    kept_ = view;
    holds_ = true;
}

// Colour, depth and stencil at once, the same size and format on both sides:
// the driver copies the memory rather than drawing a pass.
void StaticLayer::Copy(GLuint from, GLuint to, int width, int height) {
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height,
                      GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT, GL_NEAREST);
}

}  // namespace platform
