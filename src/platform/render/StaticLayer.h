#pragma once
// A camera's view of the static part of the scene (the cleared background,
// then the merged furniture, floor and walls), kept in buffers of its own from
// a frame in which the camera stood still, and copied back in later frames in
// place of clearing and drawing that part again, for as long as nothing it
// shows changes. The static part is drawn first, before anything that moves,
// so the frame comes out the same pixel for pixel. It pays on a software
// rasteriser, where copying the colour and depth buffers costs a fraction of
// drawing a room of small triangles; a GPU draws the room for less than the
// copy's memory traffic, so there it stays off (see Renderer's options).
#include "platform/render/RenderTarget.h"

#include <GLES3/gl3.h>
#include <glm/glm.hpp>

#include <cstdint>

namespace platform {

class StaticLayer {
public:
    // Everything the kept picture depends on.
    struct View {
        glm::mat4 viewProjection{1.0f};
        glm::vec3 eye{0.0f};
        glm::vec4 background{0.0f};
        std::uint32_t layers = 0;
        int width = 0;
        int height = 0;
        int merges = 0;               // the static merge's rebuilds so far
        std::uint64_t appearance = 0;  // the light and the merged materials, hashed

        bool operator==(const View&) const = default;
    };

    // Called once a frame, before the camera's static part: true when the kept
    // picture shows this view, which has then been copied into the framebuffer
    // in place of the clear and the static part.
    bool Restore(const View& view, GLuint framebuffer);
    // Called after the static part was drawn instead: keeps it when the view is
    // the one of the frame before, so that a moving camera pays for no copy.
    void Keep(const View& view, GLuint framebuffer);
    int Restores() const { return restores_; }

private:
    static void Copy(GLuint from, GLuint to, int width, int height);

    RenderTarget target_;
    View kept_;
    bool holds_ = false;
    View last_;
    bool hasLast_ = false;
    bool still_ = false;  // this frame's view is the last frame's
    int restores_ = 0;
};

}  // namespace platform
