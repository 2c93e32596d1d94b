/*
 * Looks layers up in one table of 32 names, shared by the whole process, which Define can change
 * while the program runs.
 */
#include "platform/core/Layers.h"

#include <array>
#include <stdexcept>

namespace platform {
namespace {

// Built on first use, so it is ready even for calls made during static initialisation.
std::array<std::string, 32>& Names() {
    static std::array<std::string, 32> names = [] {
        std::array<std::string, 32> n{};
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[5] = "UI";
        return n;
    }();
    return names;
}

}  // namespace

int Layers::NameToLayer(std::string_view name) {
    const auto& names = Names();
    for (int i = 0; i < 32; ++i) {
        // Skipping unnamed slots makes an empty name give -1 instead of the first free slot, 3. If
        // two layers share a name, the lower number wins.
        if (!names[i].empty() && names[i] == name) return i;
    }
    return -1;
}

std::string Layers::LayerToName(int layer) { return layer >= 0 && layer < 32 ? Names()[layer] : std::string(); }

void Layers::Define(int layer, std::string name) {
    if (layer < 0 || layer >= 32) throw std::out_of_range("layer must be 0..31");
    Names()[layer] = std::move(name);
}

}  // namespace platform
