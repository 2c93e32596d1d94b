#pragma once
// Smooths the steps along the edges of a picture drawn with one sample per
// pixel, for the renderers where multisampling is dear (a software
// rasteriser). A pixel that differs in brightness from its four neighbours by
// more than a small share is blended with the neighbour across its edge, the
// more the more it stands out (a corner of a step more than the side of a
// straight edge); flat areas and soft gradients pass unchanged. It reads five
// texels a pixel and nothing else, so it costs the same in every frame.
#include "platform/render/GlProgram.h"

#include <GLES3/gl3.h>

namespace platform {

class EdgeFilter {
public:
    EdgeFilter();

    // Draws the filtered picture of the texture, of the same size, into the bound framebuffer.
    void Apply(GLuint source, int width, int height);

private:
    GlProgram program_;
    GLint frame_;
};

}  // namespace platform
