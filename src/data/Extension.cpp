/*
 * Moves an object and its whole subtree to one render layer, parent before children; the overload
 * taking a name resolves it and passes the number on.
 */
#include "data/Extension.h"

#include "platform/core/Layers.h"

#include <stdexcept>
#include <string>

namespace Tamri {

void Extension::SetLayerInChildren(platform::GameObject& object, int layer) {
    // Checked before the first SetLayer, so a bad number leaves the tree unchanged.
    if (layer < 0 || layer > 31) throw std::invalid_argument("layer " + std::to_string(layer) + " is not 0 to 31");
    object.SetLayer(layer);
    for (size_t i = 0; i < object.ChildCount(); ++i) SetLayerInChildren(*object.GetChild(i), layer);
}

void Extension::SetLayerInChildren(platform::GameObject& object, std::string_view layerName) {
    const int layer = platform::Layers::NameToLayer(layerName);
    if (layer < 0) throw std::invalid_argument("no render layer is named '" + std::string(layerName) + "'");
    SetLayerInChildren(object, layer);
}

}  // namespace Tamri
