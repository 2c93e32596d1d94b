#pragma once
// How the renderer smooths the edges of what it draws, chosen once per
// renderer. Multisampling is nearly free on the tile-based GPUs of phones and
// TVs, which resolve the samples in their tile memory; on a software
// rasteriser every sample is shaded, depth-tested and stored by the CPU, so
// four samples cost about four frames. There one sample per pixel is drawn
// and an edge filter smooths the steps afterwards, for a fixed cost per pixel.
#include <optional>
#include <string>
#include <string_view>

namespace platform {

enum class Antialiasing {
    Auto,         // the renderer decides from the graphics driver's name
    Multisample,  // RendererOptions::samples per pixel, resolved at the end of the frame
    EdgeFilter,   // one sample per pixel; the 3D picture is filtered along its edges
    None,
};

// The setting's value (`antialiasing`: auto, multisample, edge or none) or nothing when it is unknown.
std::optional<Antialiasing> ParseAntialiasing(std::string_view text);
std::string_view AntialiasingName(Antialiasing mode);
// What Auto comes to for the driver that calls itself rendererName (GL_RENDERER).
Antialiasing AntialiasingFor(std::string_view rendererName);
// True for the drivers that rasterise on the CPU.
bool IsSoftwareRenderer(std::string_view rendererName);

}  // namespace platform
