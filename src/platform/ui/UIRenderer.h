#pragma once
// Draws interface canvases with OpenGL ES 3.0 into the bound framebuffer:
// textured, coloured triangles batched while the texture and the mask state
// stay the same. Masks clip through the stencil buffer (its 8 bits are
// cleared here; the colour and depth are left as the 3D pass drew them).
// Needs a current context for its whole life.
#include <memory>
#include <vector>

namespace platform::ui {

class Canvas;

struct UIDrawStats {
    int drawCalls = 0;
    int triangles = 0;
    int textures = 0;  // uploaded and alive
};

class UIRenderer {
public:
    // Throws std::runtime_error when the shaders cannot be built.
    UIRenderer();
    UIRenderer(const UIRenderer&) = delete;
    UIRenderer& operator=(const UIRenderer&) = delete;
    ~UIRenderer();

    // The canvases in the order given (the first at the bottom), into width x height pixels.
    void Draw(const std::vector<Canvas*>& canvases, int width, int height);
    const UIDrawStats& Stats() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform::ui
