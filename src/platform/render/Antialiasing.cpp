/*
 * Translates between antialiasing modes and their setting names, and picks a mode from the
 * graphics driver's name. Both the setting and the driver name are lowered first, so case does not
 * matter.
 */
#include "platform/render/Antialiasing.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace platform {
namespace {

std::string Lower(std::string_view text) {
    std::string lower(text);
    // tolower is undefined for negative values, so each character is taken as unsigned.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

}  // namespace

// Only case is forgiven: "Edge" gives EdgeFilter, while " edge" with a space gives nothing.
std::optional<Antialiasing> ParseAntialiasing(std::string_view text) {
    const std::string value = Lower(text);
    if (value == "auto") return Antialiasing::Auto;
    if (value == "multisample") return Antialiasing::Multisample;
    if (value == "edge") return Antialiasing::EdgeFilter;
    if (value == "none") return Antialiasing::None;
    return std::nullopt;
}

std::string_view AntialiasingName(Antialiasing mode) {
    switch (mode) {
        case Antialiasing::Auto: return "auto";
        case Antialiasing::Multisample: return "multisample";
        case Antialiasing::EdgeFilter: return "edge";
        case Antialiasing::None: return "none";
    }
    // Reached only by a value outside the enum.
    return "auto";
}

bool IsSoftwareRenderer(std::string_view rendererName) {
    // Mesa's CPU rasterisers name themselves so, as does the CPU Vulkan
    // implementation under an ES layer; every GPU driver names its hardware.
    static constexpr std::array<std::string_view, 4> kSoftware = {"llvmpipe", "softpipe", "swiftshader", "swrast"};
    const std::string name = Lower(rendererName);
    // Looks for the word anywhere, as names carry more text: "Google SwiftShader" matches
    // "swiftshader". An empty name matches none and so counts as hardware.
    return std::any_of(kSoftware.begin(), kSoftware.end(),
                       [&](std::string_view word) { return name.find(word) != std::string::npos; });
}

Antialiasing AntialiasingFor(std::string_view rendererName) {
    return IsSoftwareRenderer(rendererName) ? Antialiasing::EdgeFilter : Antialiasing::Multisample;
}

}  // namespace platform
