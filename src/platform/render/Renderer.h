#pragma once
// Draws a world's scene graph in the frame's draw phase: every camera by its
// depth, the screen passes between them, into an offscreen buffer that is
// resolved into the output (the window, or an offscreen picture that can be
// read back): multisampled on a GPU, filtered along its edges on a software
// rasteriser (see Antialiasing.h). Needs a current OpenGL ES 3.0 context while
// it lives.
//
// Draw calls are kept few: opaque static renderers are merged per material
// and layer and redrawn from the merge until one of them changes; small
// moving meshes are merged every frame the same way; blob shadows and
// particles are drawn in one call per material and layer. On a software
// rasteriser the main camera's still view of the merge is not even redrawn,
// but copied back (StaticLayer.h).
#include "platform/render/Antialiasing.h"
#include "platform/render/Image.h"
#include "platform/render/ObjectIdImage.h"

#include <memory>

namespace platform {

class Camera;
class World;

// Whether the main camera's still view of the static part is kept and copied
// back instead of drawn (StaticLayer.h); never with multisampling.
enum class StaticLayerUse {
    Auto,  // the `static_layer` setting (auto, on or off), and when that is auto or unset on a software rasteriser
    On,
    Off,
};

struct RendererOptions {
    // Auto takes the `antialiasing` setting, and when that is auto or unset the driver's kind.
    Antialiasing antialiasing = Antialiasing::Auto;
    int samples = 4;  // of Multisample
    StaticLayerUse staticLayer = StaticLayerUse::Auto;
};

struct RenderStats {
    int drawCalls = 0;
    int triangles = 0;
    int cameras = 0;
    int staticRanges = 0;
    int dynamicRanges = 0;
    int staticRebuilds = 0;  // since the renderer was made
    int staticLayerRestores = 0;  // the static part copied back instead of drawn
};

class Renderer {
public:
    explicit Renderer(World& world, RendererOptions options = {});
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    ~Renderer();

    // Frames are shown in the window's drawable of this size.
    void SetWindowOutput(int width, int height);
    // Frames are kept offscreen, to be read back.
    void SetOffscreenOutput(int width, int height);
    int Width() const;
    int Height() const;

    // A disabled renderer skips the draw phase (headless runs draw only the frame they keep).
    void SetEnabled(bool enabled);
    bool Enabled() const;

    // Draws one frame now; the draw phase calls it.
    void Render();
    // The last frame drawn.
    Image ReadPixels() const;
    // Draws the camera's view once more with each renderer in a colour of its own.
    ObjectIdImage RenderObjectIds(Camera& camera);
    const RenderStats& Stats() const;
    // What Auto came to, and the samples per pixel drawn.
    Antialiasing AntialiasingMode() const;
    int Samples() const;
    bool KeepsStaticLayer() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
