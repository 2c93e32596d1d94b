#pragma once
// The restaurant's decoration, placed by the layout's "decor" entries: potted
// plants, windows, framed pictures, wall lamps and a menu board. Wall pieces
// face their object's +Z; everything is static.
#include "platform/core/GameObject.h"
#include "run/RoomLayout.h"

namespace Tamri {

class DecorModels {
public:
    // Throws DesignDataError for a kind it does not know.
    static platform::GameObject* Build(platform::GameObject& parent, const RoomLayout::Decoration& decoration);
};

}  // namespace Tamri
