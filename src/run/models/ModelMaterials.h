#pragma once
// The few materials the restaurant is drawn with. Models carry their colours
// in their vertices, so nearly everything shares the one painted material and
// merges into a handful of draws.
#include "platform/render/Material.h"

#include <memory>

namespace Tamri::ModelMaterials {

// Lit, coloured by the mesh.
std::shared_ptr<platform::Material> Painted();
// Coloured by the mesh, glowing a little, unshaded: lamps, windows, signs.
std::shared_ptr<platform::Material> Glowing();
// Soft white puffs for steam and smoke over the stands.
std::shared_ptr<platform::Material> Steam();
// Star-shaped sparkles (golden in the lucky-day effect): they must show on a light floor.
std::shared_ptr<platform::Material> Sparkle();

}  // namespace Tamri::ModelMaterials
