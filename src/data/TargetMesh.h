#pragma once
// The look of one shop item: the surfaces whose shape and material dress the
// waiter or the room when the item is equipped. A rigid look keeps its shape
// and its material on two holders (a floor's tiles and its paint may come
// apart); a deforming look, a costume piece that moves with the waiter, is one
// surface with both.
#include "platform/core/Component.h"
#include "platform/render/MeshRenderer.h"

#include <cstdint>

namespace Tamri {

enum class MeshType : std::int32_t { Rigid = 0, Deforming = 1 };

class TargetMesh : public platform::Component {
public:
    MeshType Type = MeshType::Rigid;
    platform::MeshRenderer* SurfaceMaterial = nullptr;
    platform::MeshRenderer* SurfaceShape = nullptr;
    platform::MeshRenderer* DeformingSurface = nullptr;

    // The surface a look is applied from: the deforming one, or the shape holder.
    platform::MeshRenderer* Shape() const { return Type == MeshType::Deforming ? DeformingSurface : SurfaceShape; }
    platform::MeshRenderer* Material() const {
        return Type == MeshType::Deforming ? DeformingSurface : SurfaceMaterial;
    }
};

}  // namespace Tamri
